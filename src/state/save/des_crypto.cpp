/*
 * Turns a save text into Base64 cipher text and back, working on a single byte buffer. Encrypt
 * makes the random field, appends the text, pads, enciphers in place and encodes; Decrypt takes
 * the same steps backwards. The helpers report failure by throwing through Require, and the two
 * public functions catch that, so their callers see no std::exception from the cipher steps.
 */
#include "state/save/des_crypto.h"

#include <mbedtls/base64.h>
#include <mbedtls/des.h>
#include <mbedtls/md.h>
#include <mbedtls/pkcs5.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "build_settings.h"
#include "engine/core/log.h"
#include "platform/device.h"

namespace Brinehold::DESCrypto {
namespace {

using Bytes = std::vector<uint8_t>;
using Key = std::array<uint8_t, MBEDTLS_DES_KEY_SIZE>;

constexpr std::string_view PassPhrase = BRINEHOLD_SAVE_PASSPHRASE;
static_assert(PassPhrase.size() == 16, "BRINEHOLD_SAVE_PASSPHRASE must have 16 characters");

constexpr size_t BlockSize = 8;
// Two whole blocks. The 8 bytes after the vector are stored but not used when deciphering.
constexpr size_t IvFieldSize = 16;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Blanks = " \t\r\n";

void Require(bool condition, const char* problem) {
  if (!condition) throw std::runtime_error(problem);
}

const uint8_t* BytesOf(std::string_view text) { return reinterpret_cast<const uint8_t*>(text.data()); }

Key DeriveKey() {
  Key key{};
  mbedtls_md_context_t hmac;
  mbedtls_md_init(&hmac);
  const bool derived =
      mbedtls_md_setup(&hmac, mbedtls_md_info_from_type(MBEDTLS_MD_SHA1), /*hmac=*/1) == 0 &&
      mbedtls_pkcs5_pbkdf2_hmac(&hmac, BytesOf(PassPhrase), PassPhrase.size(), BytesOf(PassPhrase),
                                PassPhrase.size(), Iterations, key.size(), key.data()) == 0;
  // Freed before the check, because Require throws and the context would stay allocated.
  mbedtls_md_free(&hmac);
  Require(derived, "the key could not be derived");

  // DES itself ignores the parity bit of each key byte, so setting it does not change the cipher
  // text.
  mbedtls_des_key_set_parity(key.data());  // The list of weak keys has the parity bits set.
  Require(mbedtls_des_key_check_weak(key.data()) == 0, "the pass phrase gives a weak key");
  return key;
}

// Enciphers or deciphers, in place, what follows the initialisation-vector field.
void Transform(int direction, Bytes& bytes) {
  // Derived on the first call and then kept, so the iterations are not repeated for each file. If
  // the derivation throws, the next call tries it again.
  static const Key key = DeriveKey();
  // The CBC routine updates the vector as it runs. It gets a copy, so that the vector in the
  // buffer is stored as it was first used.
  std::array<uint8_t, BlockSize> iv{};
  std::copy_n(bytes.begin(), iv.size(), iv.begin());
  // Needs at least 16 bytes: Encrypt starts its buffer with them, and Decrypt checks the length
  // before it calls.
  const std::span<uint8_t> body = std::span(bytes).subspan(IvFieldSize);

  mbedtls_des_context des;
  mbedtls_des_init(&des);
  const auto setKey = direction == MBEDTLS_DES_ENCRYPT ? mbedtls_des_setkey_enc : mbedtls_des_setkey_dec;
  const bool done =
      setKey(&des, key.data()) == 0 &&
      mbedtls_des_crypt_cbc(&des, direction, body.size(), iv.data(), body.data(), body.data()) == 0;
  mbedtls_des_free(&des);
  Require(done, "the cipher text is not a whole number of blocks");
}

void Pad(Bytes& bytes) {
  // From 1 to 8 bytes are added, even when the last block is full, so that Unpad has a count to
  // read. With the field in front, 13 bytes of text make 29 and get 3 more; 16 make 32 and get 8.
  const size_t count = BlockSize - bytes.size() % BlockSize;
  bytes.insert(bytes.end(), count, static_cast<uint8_t>(count));
}

void Unpad(Bytes& bytes) {
  const int count = bytes.back();
  // The range is tested first, which keeps the count from reaching outside the buffer. Then each
  // of the last bytes must equal the count; a text deciphered with another key mostly fails here.
  Require(count >= 1 && count <= static_cast<int>(BlockSize) &&
              std::count(bytes.end() - count, bytes.end(), count) == count,
          "the padding is wrong");
  bytes.erase(bytes.end() - count, bytes.end());
}

std::string ToBase64(const Bytes& bytes) {
  size_t size = 0;
  mbedtls_base64_encode(nullptr, 0, &size, bytes.data(), bytes.size());  // Only asks for the size.
  std::string text(size, '\0');
  Require(mbedtls_base64_encode(reinterpret_cast<uint8_t*>(text.data()), text.size(), &size, bytes.data(),
                                bytes.size()) == 0,
          "the text is too long");
  // The size asked for first includes a closing null byte, while the size after encoding does not.
  text.resize(size);
  return text;
}

Bytes FromBase64(std::string_view text) {
  // For a text of blanks alone the search gives npos, and adding 1 wraps it to 0, which leaves an
  // empty text.
  text = text.substr(0, text.find_last_not_of(Blanks) + 1);
  // Four characters decode to at most three bytes, so the length of the text is room enough.
  Bytes bytes(text.size());
  size_t size = 0;
  Require(mbedtls_base64_decode(bytes.data(), bytes.size(), &size, BytesOf(text), text.size()) == 0,
          "the text is not Base64");
  bytes.resize(size);
  return bytes;
}

}  // namespace

std::string Encrypt(const std::string& strPlain) {
  if (!useSecure) return strPlain;
  try {
    Bytes bytes(IvFieldSize);
    Engine::CurrentDevice().Entropy.Fill(bytes);
    bytes.insert(bytes.end(), strPlain.begin(), strPlain.end());
    Pad(bytes);
    Transform(MBEDTLS_DES_ENCRYPT, bytes);
    return ToBase64(bytes);
  } catch (const std::exception& error) {
    Engine::Console::Error("Encrypt Exception: {0}", error.what());
    return strPlain;
  }
}

std::string Decrypt(const std::string& strEncript) {
  if (!useSecure || strEncript.empty()) return strEncript;
  try {
    Bytes bytes = FromBase64(strEncript);
    // Padding makes the body at least one block long, so a stored text has 24 bytes or more.
    // Transform and Unpad rely on this.
    Require(bytes.size() >= IvFieldSize + BlockSize, "the text is too short");
    Transform(MBEDTLS_DES_DECRYPT, bytes);
    Unpad(bytes);
    std::string text(bytes.begin() + IvFieldSize, bytes.end());
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    return text;
  } catch (const std::exception& error) {
    Engine::Console::Error("Decrypt Exception: {0}", error.what());
    return strEncript;
  }
}

}  // namespace Brinehold::DESCrypto
