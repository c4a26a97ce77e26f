#pragma once

#include <string>
#include <string_view>

namespace Common::Cryptography {

// AES-256-CBC under a key derived from a pass phrase. An empty salt or vector is the one in the settings. A wrong pass
// phrase or a damaged text throws platform::cipher::CipherError. Safe on any thread when both are given.
struct AES {
    static std::string DefaultSalt();
    static std::string DefaultInitVector();

    // To and from Base64.
    static std::string Encrypt(std::string_view plainText, std::string_view password, const std::string& salt = {},
                               const std::string& initialVector = {});
    static std::string Decrypt(std::string_view cipherText, std::string_view password, const std::string& salt = {},
                               const std::string& initialVector = {});

    static std::string EncryptToBytes(std::string_view plainText, std::string_view password,
                                      const std::string& salt = {}, const std::string& initialVector = {});
    static std::string DecryptBytes(std::string_view cipherBytes, std::string_view password,
                                    const std::string& salt = {}, const std::string& initialVector = {});
};

}  // namespace Common::Cryptography
