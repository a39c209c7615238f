#pragma once

#include <string>

// The cipher of the save files. It keeps them from casual editing and no more: the pass phrase,
// the build setting BRINEHOLD_SAVE_PASSPHRASE, ships with the game.
//
// A stored text is the Base64 of 16 random bytes, whose first 8 are the initialisation vector, and
// then the text in DES-CBC with PKCS#7 padding. The key is the first 8 bytes of PBKDF2-HMAC-SHA1
// with the pass phrase as both password and salt.
namespace Brinehold::DESCrypto {

// Switch off to read the save files while debugging: texts then pass through unchanged.
inline constexpr bool useSecure = true;
inline constexpr int Iterations = 555;

// On a failure each logs an error and returns its argument, so a file of plain JSON can be read.
std::string Encrypt(const std::string& strPlain);
std::string Decrypt(const std::string& strEncript);

}  // namespace Brinehold::DESCrypto
