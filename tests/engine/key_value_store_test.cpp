/*
 * Checks that what a store has written survives kills, damaged files, a blocked folder and a disk
 * that fills up. Most checks open a second store on the same folder, which shows what is on disk
 * and not what the first holds in memory.
 */
#include "engine/platform/key_value_store.h"

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "engine/platform/files.h"
#include "tests/support/captured_log.h"
#include "tests/support/folders.h"

namespace quillmere {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StoreTest : public testing::Test {
 protected:
  KeyValueStore open() const { return KeyValueStore(folder.path()); }

  TemporaryFolder folder;
  CapturedLog log;
};

TEST_F(StoreTest, EveryWriteIsOnDiskWithoutAFlush) {
  KeyValueStore first = open();
  EXPECT_FALSE(first.getBool("open"));
  EXPECT_EQ(first.getInt("count"), 0);
  first.setBool("open", true);
  first.setBool("shut", true);
  first.setBool("shut", false);
  first.setInt("count", INT32_MIN);

  const KeyValueStore second = open();
  EXPECT_TRUE(second.getBool("open"));
  EXPECT_FALSE(second.getBool("shut"));
  EXPECT_EQ(second.getInt("count"), INT32_MIN);
  EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(StoreTest, AThousandKillsLoseNoFinishedWrite) {
  // Shared between parent and child, so the count of finished writes outlives the killed child.
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  const std::atomic_ref<int> finished(*static_cast<int*>(shared));
  open().setBool("old", true);

  std::mt19937 random(1);
  for (int round = 0; round < 1000; ++round) {
    const int before = finished;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      // Ends the writer by itself if the parent stops before killing it.
      alarm(60);
      // The counter rises only after setInt() has returned. A kill during or just after write 8
      // leaves finished at 7 and the store at 7 or 8, while 6 would mean a lost write.
      for (KeyValueStore store = open();; ++finished) store.setInt("count", finished + 1);
    }
    // Once it is writing, it does nothing else.
    while (finished == before) usleep(100);
    // Varies the moment of the kill by up to 2 ms, from a fixed seed.
    usleep(random() % 2000);
    kill(writer, SIGKILL);
    // Waits until the writer is gone, so nothing else touches the folder when the store is opened.
    waitpid(writer, nullptr, 0);

    const KeyValueStore store = open();
    ASSERT_TRUE(store.getBool("old")) << "round " << round;
    ASSERT_THAT(store.getInt("count") - finished, testing::AnyOf(0, 1)) << "round " << round;
  }
  munmap(shared, sizeof(int));
}

TEST_F(StoreTest, EachDamagedStoreIsKeptAndTheGameStartsAfresh) {
  // Some of these hold a readable "a", which must be dropped with the rest. The length 3 is given
  // because the text would otherwise end at its first zero byte. 4294967296 is 2 to the 32nd, too
  // big for a 32-bit int.
  const std::string damaged[] = {"",
                                 R"({"a": true, "b)",
                                 std::string("\0\xff\0", 3),
                                 "[true]",
                                 R"({"a": true, "b": "text"})",
                                 R"({"a": true, "b": 4294967296})",
                                 std::string(100000, '[')};
  for (const std::string& bytes : damaged) {
    folder.write(KeyValueStore::kFileName, bytes);
    KeyValueStore store = open();
    EXPECT_FALSE(store.getBool("a"));
    store.setBool("fresh", true);
    EXPECT_TRUE(open().getBool("fresh"));
  }
  EXPECT_EQ(log.errors.size(), std::size(damaged));

  const Files files(folder.path(), folder.path());
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    kept.push_back(files.read(entry.path()));
  // A superset, because the live store lies in the folder too. Each damaged file must be kept
  // apart and not overwrite the one before.
  EXPECT_THAT(kept, testing::IsSupersetOf(damaged));
}

// A file in the folder's place stops even root from writing.
TEST_F(StoreTest, AnUnwritableFolderIsLoggedAndAFlushCatchesUp) {
  const auto data = folder.path() / "data";
  folder.write("data", "in the way");
  KeyValueStore store(Files(folder.path(), data).writablePath());
  store.setBool("open", true);
  EXPECT_TRUE(store.getBool("open"));
  EXPECT_THAT(log.errors, Contains(HasSubstr("cannot save")));

  std::filesystem::remove(data);
  std::filesystem::create_directory(data);
  // Writes out the value that has been held in memory since the failed save.
  store.flush();
  EXPECT_TRUE(KeyValueStore(data).getBool("open"));
}

TEST_F(StoreTest, ADiskThatFillsInMidWriteKeepsTheOldStore) {
  KeyValueStore store = open();
  store.setBool("old", true);

  rlimit room{};
  getrlimit(RLIMIT_FSIZE, &room);
  // Only the soft limit is lowered, so it can be raised again afterwards. Files may then grow to
  // just 10 bytes.
  const rlimit full{10, room.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // the store can log.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.setBool("new", true);
  setrlimit(RLIMIT_FSIZE, &room);
  std::signal(SIGXFSZ, handler);

  EXPECT_THAT(log.errors, Contains(HasSubstr("cannot save")));
  EXPECT_TRUE(store.getBool("new"));
  EXPECT_TRUE(open().getBool("old"));
  EXPECT_FALSE(open().getBool("new"));

  // The value is already true in memory, but it must be written all the same, as the last save
  // failed.
  store.setBool("new", true);
  EXPECT_TRUE(open().getBool("new"));
}

}  // namespace
}  // namespace quillmere
