"""The desktop game as a process, and an X server with a mouse to play it on."""
import os
import subprocess
import tempfile
import threading
import time
import unittest
from pathlib import Path

PROGRAM = Path(os.environ["QUILLMERE"]).absolute()
RESOURCES = PROGRAM.parent / "Resources"
# Only a broken game makes anything wait this long.
PATIENCE = 120


def wait_until(condition, meanwhile=lambda: None):
    deadline = time.monotonic() + PATIENCE
    while not condition():
        if time.monotonic() > deadline:
            return False
        meanwhile()
        time.sleep(0.1)
    return True


class Game:
    def __init__(self, arguments, environment, folder):
        self.process = subprocess.Popen([PROGRAM, *arguments], env=environment, cwd=folder, text=True,
                                        errors="replace", stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.output = ""
        self._seen = 0
        self._reader = threading.Thread(target=self._read)
        self._reader.start()

    def _read(self):
        with self.process.stdout as lines:
            for line in lines:
                self.output += line

    def wait_for(self, text, meanwhile=lambda: None):
        """Waits for text in the log. A busy machine runs the game slowly, so no test counts on a time."""
        wait_until(lambda: text in self.output[self._seen:] or not self._reader.is_alive(), meanwhile)
        assert text in self.output[self._seen:], f"no {text!r} in the log:\n{self.output}"
        self._seen = self.output.index(text, self._seen) + len(text)

    def status(self):
        self.process.wait(PATIENCE)
        self._reader.join()
        return self.process.returncode

    def wake_ups(self):
        """How often the main thread has left the processor."""
        lines = Path(f"/proc/{self.process.pid}/status").read_text().splitlines()
        return sum(int(line.split()[1]) for line in lines if "ctxt_switches" in line)


class Display:
    def __init__(self):
        self.server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset",
                                        "-nolisten", "tcp"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        with self.server.stdout as answer:
            self.name = f":{int(answer.readline())}"

    def close(self):
        self.server.terminate()
        self.server.wait()

    def xdotool(self, *arguments):
        return subprocess.run(["xdotool", *map(str, arguments)], env={**os.environ, "DISPLAY": self.name},
                              capture_output=True, text=True, check=True, timeout=PATIENCE).stdout

    def game_window(self):
        return self.xdotool("search", "--sync", "--name", "^quillmere$").split()[0]

    def size(self, window):
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        return int(geometry["WIDTH"]), int(geometry["HEIGHT"])

    def click(self, window, x, y):
        """The point is in design units."""
        width, height = self.size(window)
        self.xdotool("mousemove", "--window", window, x * width // 768, (1024 - y) * height // 1024, "click", 1)


class GameTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory(prefix="quillmere-")))

    def start(self, *arguments, **variables):
        """Starts the game away from its own folder, and from the user's display, speakers and progress."""
        inherited = {name: value for name, value in os.environ.items()
                     if "DISPLAY" not in name and not name.startswith(("SDL_", "XDG_"))}
        own = {"XDG_DATA_HOME": self.folder, "SDL_AUDIODRIVER": "dummy"}
        game = Game(arguments, inherited | own | variables, self.folder)
        self.addCleanup(game.status)
        self.addCleanup(game.process.kill)
        return game
