/*
 * Opens a font with FreeType, measures its letters for layout and paints them as images. Measures
 * come from unscaled font units, so layout does not depend on the screen's density; only `paint`
 * works in pixels. Both load into the face's one glyph slot, so results must be read before the
 * next load, and one `Font` must not be used by two threads at once.
 */
#include "engine/draw/font.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/platform/files.h"

namespace quillmere {
namespace {

// In ems. The lines are closer than most fonts ask, so that three of them fit a story's panel.
constexpr float kLineHeight = 1.1f, kBoldGrowth = 0.03f;
// In 16.16 fixed point, 0x10000 is 1 and 0x3400 about 0.2: a point 10 pixels above the baseline
// moves 2 to the right.
constexpr FT_Matrix kItalicShear{.xx = 0x10000, .xy = 0x3400, .yx = 0, .yy = 0x10000};

// FreeType's 26.6 format counts in 64ths, so 1.5 pixels become 96.
FT_F26Dot6 toFixed(float pixels) { return std::lround(pixels * 64); }

}  // namespace

struct Font::Face {
  ~Face() { FT_Done_FreeType(library); }  // Closes the face too.

  float inEms(FT_Pos fontUnits) const { return static_cast<float>(fontUnits) / handle->units_per_EM; }

  // FreeType reads from this memory without copying it, so it must stay unchanged while the face
  // is open. It outlives the body of the destructor, which closes the face.
  std::string bytes;
  FT_Library library = nullptr;
  FT_Face handle = nullptr;
};

Font::Font(const std::string& file, float points)
    : fileName(file), em(points), face(std::make_unique<Face>()) {
  face->bytes = files().read(file);
  // If a check throws, `face` is already a complete member, and its destructor releases the
  // library.
  check(FT_Init_FreeType(&face->library));
  check(FT_New_Memory_Face(face->library, reinterpret_cast<const FT_Byte*>(face->bytes.data()),
                           static_cast<FT_Long>(face->bytes.size()), 0, &face->handle));
  // Ems need a scalable font, and looking up letters needs a character map.
  check(!FT_IS_SCALABLE(face->handle) || !face->handle->charmap);
}

// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

void Font::check(int error) const {
  if (error) throw FatalError("The font " + fileName + " is damaged");
}

float Font::lineHeight() const { return em * kLineHeight; }

float Font::baseline() const {
  // The font's own extent is centred on the line; its descender is negative.
  return (lineHeight() + em * face->inEms(face->handle->ascender + face->handle->descender)) / 2;
}

float Font::advance(char32_t letter, char32_t next, FontStyle style) const {
  const FT_Face handle = face->handle;
  const FT_UInt index = FT_Get_Char_Index(handle, letter);
  check(FT_Load_Glyph(handle, index, FT_LOAD_NO_SCALE));
  FT_Vector kerning{};
  // A `next` of 0 means that no letter follows, and the kerning stays zero.
  if (next) FT_Get_Kerning(handle, index, FT_Get_Char_Index(handle, next), FT_KERNING_UNSCALED, &kerning);
  // Bold widens the step by as much as `paint` thickens the outline, 1.2 units at 40 points.
  return em * (face->inEms(handle->glyph->advance.x + kerning.x) + (style.bold ? kBoldGrowth : 0));
}

Glyph Font::paint(char32_t letter, FontStyle style, Vec2 pixelsPerUnit) const {
  const FT_Face handle = face->handle;
  const Vec2 pixels = pixelsPerUnit * em;
  // At 72 dots per inch a point is a pixel. The size is set on every call, since the density may
  // differ from the last one.
  check(FT_Set_Char_Size(handle, toFixed(pixels.x), toFixed(pixels.y), 72, 72));
  // Light hinting puts the level strokes on whole pixels and leaves the widths alone.
  check(FT_Load_Char(handle, letter, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT));
  const FT_GlyphSlot slot = handle->glyph;
  // Both styles change the outline, so they must come before the rendering. `FT_LOAD_NO_BITMAP`
  // keeps an embedded bitmap from taking the outline's place.
  if (style.bold) {
    FT_Outline_EmboldenXY(&slot->outline, toFixed(pixels.x * kBoldGrowth), toFixed(pixels.y * kBoldGrowth));
  }
  if (style.italic) FT_Outline_Transform(&slot->outline, &kItalicShear);
  check(FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT));

  const FT_Bitmap& bitmap = slot->bitmap;
  Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Rows are `pitch` bytes apart, which can be more than the width.
      const std::uint8_t cover = bitmap.buffer[y * bitmap.pitch + x];
      // Coverage in all four channels is premultiplied white, which a tint can turn into any
      // colour.
      image.at(x, y) = {cover, cover, cover, cover};
    }
  }
  return {std::move(image), slot->bitmap_left, slot->bitmap_top};
}

}  // namespace quillmere
