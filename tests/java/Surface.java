/** See surface.cpp. */
final class Surface {
  static native boolean open(int[] attributes, int width, int height);

  static native int pixel(int x, int y);
}
