package com.quillmere;

/**
 * The game as a Java host drives it, after {@code System.loadLibrary("quillmere")}.
 *
 * <p>Make every call on the thread that owns the GL context, and none from inside a method that the game
 * is calling. If the game cannot go on (a missing picture, no GL), the call shuts it down and throws an
 * {@link IllegalStateException} that names the cause. While no game runs, calls do nothing.
 */
public final class Game {
  public static final int TOUCH_DOWN = 0, TOUCH_MOVE = 1, TOUCH_UP = 2, TOUCH_CANCEL = 3;
  public static final int KEY_BACK = 6;

  private Game() {}

  /** The surface to make: bits of red, green, blue, alpha, depth and stencil, then the multisample count. */
  public static native int[] glContextAttributes();

  /**
   * Launches the game on the OpenGL ES 2 context that is current. If it is running already, it carries on
   * in this new context.
   *
   * @param resources the folder of pictures and sounds
   * @param data a folder in which the game may keep its progress
   */
  public static native void surfaceCreated(String resources, String data, int width, int height);

  public static native void surfaceChanged(int width, int height);

  /**
   * Steps and draws one frame; the host then swaps its buffers.
   *
   * @param nanoTime a steady clock, such as {@link System#nanoTime}
   * @return false once the game has ended, and the host should close
   */
  public static native boolean frame(long nanoTime);

  /** The point is in pixels from the surface's top left. */
  public static native void touch(int phase, int finger, float x, float y);

  public static native void releaseKey(int keyCode);

  /**
   * Call it while the GL context is still current: it copies what has been painted, so that a new context
   * shows it too.
   */
  public static native void enterBackground();

  public static native void enterForeground();

  /** Releases everything. Call it while the GL context is still current. */
  public static native void shutDown();
}
