/*
 * Wraps OpenSSL's EVP functions so that callers pass and receive byte strings, while failed
 * encryption, digests, key derivation and Base64 decoding surface as CipherError. Encrypt and
 * Decrypt share RunAes, and Md5 and Sha256 share Digest. No state is kept between calls.
 */
#include "platform/cipher.h"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <memory>

namespace platform::cipher {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

int Length(std::string_view bytes) {
    return static_cast<int>(bytes.size());
}

std::string RunAes(std::string_view input, std::string_view key, std::string_view initVector, bool encrypt) {
    // OpenSSL gets bare pointers without lengths and would read past a shorter key or vector, so
    // the sizes are checked first.
    if (key.size() != kKeySize || initVector.size() != kBlockSize) {
        throw CipherError("the key must have 32 bytes and the initialisation vector 16");
    }
    // The deleter frees the context on the throwing paths too.
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one spare block is enough: 16 bytes of plain text encrypt to
    // 32.
    std::string output(input.size() + kBlockSize, '\0');
    int written = 0;
    int lastBlock = 0;
    if (!context || !EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(initVector), encrypt) ||
        !EVP_CipherUpdate(context.get(), Out(output), &written, In(input), Length(input)) ||
        !EVP_CipherFinal_ex(context.get(), Out(output) + written, &lastBlock)) {
        throw CipherError(encrypt ? "encryption failed" : "the text is damaged or the key is wrong");
    }
    // Cuts off the spare room. Decrypting 32 bytes that hold 20 writes 16 in the update and 4 in
    // the final step, which also checks the padding.
    output.resize(written + lastBlock);
    return output;
}

std::string Digest(std::string_view bytes, const EVP_MD* kind) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    if (!EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr))
        throw CipherError("digest failed");
    return digest;
}

}  // namespace

std::string DeriveKey(std::string_view passPhrase, std::string_view salt, int iterations) {
    std::string key(kKeySize, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), In(salt), Length(salt), iterations, Length(key),
                                Out(key))) {
        throw CipherError("key derivation failed");
    }
    return key;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view initVector) {
    return RunAes(plain, key, initVector, true);
}

std::string Decrypt(std::string_view encrypted, std::string_view key, std::string_view initVector) {
    return RunAes(encrypted, key, initVector, false);
}

std::string ToBase64(std::string_view bytes) {
    // Each started group of three bytes gives four characters, and EVP_EncodeBlock adds a
    // terminating zero: 4 bytes need 9 characters here, and the resize leaves 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact, [](char symbol) { return symbol == '\r' || symbol == '\n'; });
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are taken off below: "TWE="
    // decodes to 3 bytes, of which 2 are kept.
    const int padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;

    std::string bytes(compact.size(), '\0');
    const int decoded = EVP_DecodeBlock(Out(bytes), In(compact), Length(compact));
    // A failure is -1, which is below every possible padding; empty text gives 0 and passes.
    if (decoded < padding) throw CipherError("the text is not Base64");
    bytes.resize(decoded - padding);
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    std::string text;
    // Without the cast, bytes from 0x80 up would be formatted as negative numbers where char is
    // signed.
    for (const char byte : bytes) text += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string Md5(std::string_view bytes) {
    return Digest(bytes, EVP_md5());
}

std::string Sha256(std::string_view bytes) {
    return Digest(bytes, EVP_sha256());
}

}  // namespace platform::cipher
