# Writes OUTPUT, a C++ source holding every font file under ROOT/assets/fonts as a byte string,
# so that the program reads no font file at run time. Run by the build after the assets.
file(GLOB fonts RELATIVE ${ROOT} ${ROOT}/assets/fonts/*.ttf ${ROOT}/assets/fonts/*.otf)
if(NOT fonts)
  message(FATAL_ERROR "No font files under ${ROOT}/assets/fonts")
endif()
list(SORT fonts)

set(arrays "")
set(entries "")
set(index 0)
foreach(font IN LISTS fonts)
  file(READ ${ROOT}/${font} hex HEX)
  file(SIZE ${ROOT}/${font} size)
  # A string literal of escapes compiles far faster than an initialiser list of numbers.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(APPEND arrays "const char font${index}[] = \"${escaped}\";\n")
  string(APPEND entries "    {\"${font}\", font${index}, ${size}},\n")
  math(EXPR index "${index} + 1")
endforeach()

set(source "// Made by cmake/EmbedFonts.cmake from the build's assets/fonts/.
#include \"flx/text/EmbeddedFonts.hpp\"

namespace flx {

namespace {

${arrays}
const EmbeddedFont FONTS[] = {
${entries}};

}  // namespace

std::span<const EmbeddedFont> embeddedFonts() { return FONTS; }

}  // namespace flx
")

# Left alone when unchanged, so that nothing after it rebuilds.
file(WRITE ${OUTPUT}.new "${source}")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
