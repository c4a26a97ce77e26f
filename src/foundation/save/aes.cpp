/*
 * Encrypts and decrypts text through the platform's cipher. The text forms wrap the byte forms in
 * Base64, and both directions build key and vector with the same two helpers, which fall back on
 * the settings for an empty argument. A text can therefore be read back only with the pass phrase,
 * salt and vector it was written with.
 */
#include "foundation/save/aes.h"

#include "engine/core/strings.h"
#include "platform/cipher.h"
#include "platform/settings.h"

namespace Common::Cryptography {
namespace {

namespace cipher = platform::cipher;

// Part of the key: with another count, texts encrypted earlier can no longer be read.
constexpr int kKeyIterations = 1000;

std::string Key(std::string_view password, const std::string& salt) {
    return cipher::DeriveKey(password, salt.empty() ? AES::DefaultSalt() : salt, kKeyIterations);
}

std::string Vector(const std::string& initialVector) {
    return initialVector.empty() ? AES::DefaultInitVector() : initialVector;
}

}  // namespace

std::string AES::DefaultSalt() {
    return platform::Settings().Get("save.salt");
}

std::string AES::DefaultInitVector() {
    return platform::Settings().Get("save.initVector");
}

std::string AES::Encrypt(std::string_view plainText, std::string_view password, const std::string& salt,
                         const std::string& initialVector) {
    return cipher::ToBase64(EncryptToBytes(plainText, password, salt, initialVector));
}

std::string AES::Decrypt(std::string_view cipherText, std::string_view password, const std::string& salt,
                         const std::string& initialVector) {
    // A text that has been through a web form has blanks for its plus signs.
    std::string text =
        DecryptBytes(cipher::FromBase64(engine::Replace(cipherText, " ", "+")), password, salt, initialVector);
    // Drops zero bytes left at the end as padding: "{}" followed by two of them becomes "{}"
    // again. If nothing else is there, npos + 1 wraps to 0 and the text ends up empty.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}

std::string AES::EncryptToBytes(std::string_view plainText, std::string_view password, const std::string& salt,
                                const std::string& initialVector) {
    return cipher::Encrypt(plainText, Key(password, salt), Vector(initialVector));
}

std::string AES::DecryptBytes(std::string_view cipherBytes, std::string_view password, const std::string& salt,
                              const std::string& initialVector) {
    return cipher::Decrypt(cipherBytes, Key(password, salt), Vector(initialVector));
}

}  // namespace Common::Cryptography
