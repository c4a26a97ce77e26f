#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Strings here are bytes. Safe on any thread.
namespace platform::cipher {

struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kKeySize = 32;
inline constexpr std::size_t kBlockSize = 16;

// PBKDF2 with HMAC-SHA1; the key has kKeySize bytes.
std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations);

// AES-256 in CBC mode with PKCS#7 padding. A wrong key or damaged input throws CipherError.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view initVector);
std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view initVector);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);  // Skips line breaks; throws CipherError.
std::string ToHex(std::string_view bytes);

std::string Md5(std::string_view bytes);
std::string Sha256(std::string_view bytes);

}  // namespace platform::cipher
