# cmake -DOUTPUT=file.cpp -DNAMESPACE=olv -DFUNCTION=name -DINPUTS="a;b" -P embed_text.cmake
# Writes a source file that defines `std::span<const EmbeddedText> FUNCTION()`, the inputs'
# names (without folder) and texts, in the order given. The declaration is in
# platform/files/embedded_text.h.
set(body "")
list(LENGTH INPUTS count)
foreach(input ${INPUTS})
  get_filename_component(name ${input} NAME)
  file(READ ${input} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
  string(MAKE_C_IDENTIFIER ${name} id)
  string(APPEND body "constexpr char ${id}[] = {${bytes} '\\0'};\n")
  list(APPEND entries "    {\"${name}\", std::string_view(${id}, sizeof(${id}) - 1)},\n")
endforeach()
string(REPLACE ";" "" entries "${entries}")
file(WRITE ${OUTPUT}.tmp "// Generated at build time from the content files; do not edit.
#include \"platform/files/embedded_text.h\"

#include <array>

namespace ${NAMESPACE} {
namespace {

${body}
constexpr std::array<EmbeddedText, ${count}> texts{{
${entries}}};

} // namespace

std::span<const EmbeddedText> ${FUNCTION}()
{
    return texts;
}

} // namespace ${NAMESPACE}
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
