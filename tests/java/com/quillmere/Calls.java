package com.quillmere;

import java.util.ArrayList;
import java.util.List;

/** What the game has asked of its host, in order. */
public final class Calls {
  public static final List<String> made = new ArrayList<>();
}
