// The Shift-JIS codec: any bytes decode or are refused; what decodes encodes to bytes that decode
// to the same text; any UTF-8 (or not) encodes to bytes that decode.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_run.h"
#include "text/sjis.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::size_t bad = 0;
  if (const auto text = zm::DecodeSjis(bytes, &bad)) {
    const auto again = zm::DecodeSjis(zm::EncodeSjis(*text));
    if (!again || *again != *text) zm::fuzz::Fail("decoded text does not survive an encode", *text);
  } else if (bad >= size) {
    zm::fuzz::Fail("a refused text names no offset inside it");
  }
  const std::string encoded = zm::EncodeSjis(bytes);
  if (!zm::DecodeSjis(encoded)) zm::fuzz::Fail("an encoded text does not decode");
  return 0;
}
