import com.quillmere.Calls;
import com.quillmere.Game;
import com.sdk.zubvane.ZubvaneRewardedAdmob;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.concurrent.CompletableFuture;

/** Loads the library as a phone's activity would, and plays from the splash to the map. */
public final class TestHost {
  private static final int WIDTH = 540, HEIGHT = 960;
  private static final long FRAME_NANOS = 100_000_000;
  // Each shell screen puts its icon ad in a place of its own.
  private static final String MENU = "showIconAd 435 797 70 93";
  private static final String FILM = "showIconAd 38 799 70 93";
  private static final String MAP = "showIconAd 428 49 70 93";

  private static long clock;

  public static void main(String[] arguments) throws Exception {
    System.loadLibrary("quillmere");
    System.loadLibrary("test_surface");
    check(Arrays.equals(Game.glContextAttributes(), new int[] {8, 8, 8, 8, 24, 8, 0}), "the GL attributes");

    Path data = Files.createTempDirectory("quillmere-");
    try {
      failToLaunch(arguments[0], data.toString(), "GL");
      openSurface();
      failToLaunch(data.toString(), data.toString(), "Loading_Screen_Portrait_BG.png");
      playToTheMap(arguments[0], data.toString());
      loseTheContext(arguments[0], data.toString());
      leaveByTheBackKey();
      check(Files.readString(data.resolve("progress.json")).contains("FirstTimeRateUs"), "the stored flag");
    } finally {
      Game.shutDown();
      Files.deleteIfExists(data.resolve("progress.json"));
      Files.delete(data);
    }
  }

  private static void failToLaunch(String resources, String data, String cause) {
    try {
      Game.surfaceCreated(resources, data, WIDTH, HEIGHT);
      check(false, "a launch fails without " + cause);
    } catch (IllegalStateException error) {
      check(error.getMessage().contains(cause), error.getMessage() + " names " + cause);
    }
    Game.releaseKey(Game.KEY_BACK);
    check(!Game.frame(clock), "no game runs after a failure");
  }

  private static void playToTheMap(String resources, String data) {
    Game.surfaceCreated(resources, data, WIDTH, HEIGHT);
    playUntil(MENU, 20);
    check(Collections.frequency(Calls.made, "isLoadinterstitialAd") >= 3, "null and an exception mean no");
    Calls.made.removeIf("isLoadinterstitialAd"::equals);

    play(2);
    tap(94, 70); // The sponsor's page, which this activity lacks.
    tap(47, 975); // More games, which throws.
    watchAVideo();
    tap(392, 321);
    playUntil(FILM, 3);
    play(2);
    tap(688, 212);
    playUntil(MAP, 1);
    play(2);
    check(Calls.made.equals(List.of("AppOpenMethod", MENU, "moreApps", FILM, MAP)), "the calls and their order");
  }

  private static void watchAVideo() {
    Game.enterBackground();
    CompletableFuture.runAsync(() -> {
      ZubvaneRewardedAdmob.ZubvaneOnRewardADLoaded();
      ZubvaneRewardedAdmob.ZubvaneOnRewardAdFailedToLoad();
      ZubvaneRewardedAdmob.ZubvaneOnUserEarnedReward();
    }).join();
    Game.enterForeground();
  }

  private static void loseTheContext(String resources, String data) {
    int before = Surface.pixel(5, HEIGHT / 2);
    check((before & 0xffffff) != 0, "the map is drawn");
    // A phone pauses the game while its context is still current, and drops the context after that.
    Game.enterBackground();
    openSurface();
    Game.surfaceCreated(resources, data, WIDTH, HEIGHT);
    Game.enterForeground();
    play(0.1);
    check(Surface.pixel(5, HEIGHT / 2) == before, "the map is drawn again in a new context");
  }

  private static void leaveByTheBackKey() {
    Calls.made.clear();
    Game.releaseKey(Game.KEY_BACK);
    playUntil(MENU, 1);
    play(0.2);
    Game.releaseKey(Game.KEY_BACK);
    check(!Game.frame(clock += FRAME_NANOS), "the back key ends the game in the menu");
  }

  private static void openSurface() {
    check(Surface.open(Game.glContextAttributes(), WIDTH, HEIGHT), "there is a GL surface");
  }

  private static void play(double seconds) {
    for (long end = clock + Math.round(seconds * 1e9); clock < end; ) {
      check(Game.frame(clock += FRAME_NANOS), "the game goes on");
    }
  }

  private static void playUntil(String call, int seconds) {
    for (long end = clock + seconds * 1_000_000_000L; !Calls.made.contains(call); play(0.1)) {
      check(clock < end, call + " comes within " + seconds + " s");
    }
  }

  /** The point is in design units. */
  private static void tap(float x, float y) {
    for (int phase : new int[] {Game.TOUCH_DOWN, Game.TOUCH_UP}) {
      Game.touch(phase, 0, x * WIDTH / 768, (1024 - y) * HEIGHT / 1024);
      play(0.1);
    }
  }

  private static void check(boolean holds, String expectation) {
    if (!holds) throw new AssertionError("expected: " + expectation + "; calls so far: " + Calls.made);
  }
}
