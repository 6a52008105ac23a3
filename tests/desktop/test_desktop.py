"""The desktop program from outside. QUILLMERE names it."""
import json
import time
import unittest

from rig import RESOURCES, Display, GameTest, wait_until

PLAY_BUTTON = (392, 321)
SKIP_BUTTON = (688, 212)


class CommandLine(GameTest):
    def test_help_needs_no_display(self):
        game = self.start("--help")
        self.assertEqual(game.status(), 0)
        self.assertIn("--resources DIR", game.output)

    def test_a_bad_option_is_named(self):
        for arguments in (["--colour"], ["--data"], ["--size", "768"], ["--size", "0x10"], ["--size", "3x4x5"]):
            with self.subTest(arguments):
                game = self.start(*arguments)
                self.assertEqual(game.status(), 2)
                self.assertIn(arguments[0], game.output)


class Failures(GameTest):
    def assert_fails(self, game, cause):
        self.assertEqual(game.status(), 1, game.output)
        self.assertIn(cause, game.output.splitlines()[-1])

    def test_no_display(self):
        self.assert_fails(self.start(), "no display")

    def test_no_gl(self):
        self.assert_fails(self.start(SDL_VIDEODRIVER="dummy"), "no OpenGL ES 2")

    def test_no_resource_folder(self):
        self.assert_fails(self.start("--resources", "nowhere", SDL_VIDEODRIVER="offscreen"), "nowhere")

    def test_a_missing_or_damaged_resource_is_named(self):
        for name, keep in (("Loading_Screen_Portrait_BG.png", None), ("MS_Bg.png", 100), ("main_screen.json", 100)):
            with self.subTest(name=name, keep=keep):
                spoilt = self.folder / f"{name}-{keep}"
                spoilt.mkdir()
                for file in RESOURCES.iterdir():
                    if file.name != name:
                        (spoilt / file.name).symlink_to(file)
                if keep:
                    (spoilt / name).write_bytes((RESOURCES / name).read_bytes()[:keep])
                self.assert_fails(self.start("--resources", spoilt, "--size", "96x128", SDL_VIDEODRIVER="offscreen"),
                                  name)


class Window(GameTest):
    def setUp(self):
        super().setUp()
        self.display = Display()
        self.addCleanup(self.display.close)

    def test_clicking_from_the_splash_to_the_map_and_escaping(self):
        game = self.start(DISPLAY=self.display.name)
        window = self.display.game_window()
        width, height = self.display.size(window)
        self.assertEqual(width * 4, height * 3)
        self.assertTrue(900 < height <= 1024)
        # The buttons must be hit where they now are.
        self.display.xdotool("windowsize", "--sync", window, 500, 400)

        game.wait_for("scene MainScreen")
        game.wait_for("scene Teaser_View", meanwhile=lambda: self.display.click(window, *PLAY_BUTTON))
        game.wait_for("scene Level_Screen", meanwhile=lambda: self.display.click(window, *SKIP_BUTTON))

        self.display.xdotool("windowfocus", "--sync", window)
        # Back to the main menu, then out. A fade takes no input.
        wait_until(lambda: game.process.poll() is not None, lambda: self.display.xdotool("key", "Escape"))
        game.wait_for("scene MainScreen")
        self.assertEqual(game.status(), 0, game.output)
        self.assertNotIn("quillmere: error", game.output)
        self.assertTrue(json.loads((self.folder / "quillmere/progress.json").read_text())["FirstTimeRateUs"])

    def test_a_hidden_window_sleeps_and_carries_on_when_shown(self):
        game = self.start("--size", "192x256", "--data", "kept", DISPLAY=self.display.name)
        window = self.display.game_window()

        def asleep():
            before = game.wake_ups()
            time.sleep(1)
            return game.wake_ups() == before

        self.display.xdotool("windowunmap", "--sync", window)
        self.assertTrue(wait_until(asleep))
        self.display.xdotool("windowmap", "--sync", window)
        self.assertTrue(wait_until(lambda: not asleep()))
        game.wait_for("scene MainScreen")

        self.display.xdotool("windowunmap", "--sync", window)
        self.assertTrue(wait_until(asleep))
        game.process.terminate()
        self.assertEqual(game.status(), 0, game.output)
        self.assertTrue((self.folder / "kept/progress.json").exists())


if __name__ == "__main__":
    unittest.main()
