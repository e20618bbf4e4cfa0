/*
 * Encrypts record text to Base64 and back again. Encript runs Crypt and then ToBase64; Decrypt
 * runs FromBase64, checks the block length and then runs Crypt the other way. Both directions take
 * the process-wide pair from RequireKeys, which fills it from the application settings on first
 * use if Configure has not set one. Failures inside the helpers are thrown as std::runtime_error,
 * while Configure answers false.
 */
#include "framework/save/EncryptionManager.h"

#include "engine/core/AppSettings.h"
#include "engine/core/Log.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <vector>

namespace tamzo::Save {

namespace {

struct Keys
{
    std::string key;
    std::string iv;
};

Keys& CurrentKeys()
{
    static Keys keys;
    return keys;
}

const Keys& RequireKeys()
{
    auto& keys = CurrentKeys();
    // Until start-up gives a pair, the application's settings hold it.
    if (keys.key.empty() && keys.iv.empty()) {
        const auto& settings = Engine::AppSettings::Current();
        if (settings.SaveKey.size() == EncryptionManager::KEY_LENGTH
            && settings.SaveIv.size() == EncryptionManager::IV_LENGTH)
            keys = Keys {settings.SaveKey, settings.SaveIv};
    }
    if (keys.key.size() != EncryptionManager::KEY_LENGTH || keys.iv.size() != EncryptionManager::IV_LENGTH)
        throw std::runtime_error("the save key is not configured");
    return keys;
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// OpenSSL takes and returns lengths as int. Stopping at half of INT_MAX leaves room for the
// padding block and for Base64's growth by a third.
int CheckedLength(std::size_t size)
{
    if (size > static_cast<std::size_t>(INT_MAX / 2))
        throw std::runtime_error("the record is too large");
    return static_cast<int>(size);
}

const unsigned char* Bytes(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Crypt(std::string_view input, bool encrypt)
{
    const auto& keys = RequireKeys();
    // The unique_ptr frees the context on every path, including the throws below.
    CipherContext context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!context
        || EVP_CipherInit_ex(
               context.get(), EVP_aes_256_cbc(), nullptr, Bytes(keys.key), Bytes(keys.iv), encrypt ? 1 : 0)
            != 1)
        throw std::runtime_error("the cipher cannot start");
    // PKCS7 padding is the cipher's default.
    const int inputLength = CheckedLength(input.size());
    // Padding always adds 1 to 16 bytes: 20 bytes of text become 32, and 16 also become 32. The
    // spare block covers that.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    if (EVP_CipherUpdate(context.get(), out, &written, Bytes(input), inputLength) != 1)
        throw std::runtime_error("the cipher failed");
    int last = 0;
    // Finishing writes after the bytes already produced. When encrypting it adds the padded last
    // block; when decrypting it checks and strips the padding, which is where a wrong key usually
    // shows.
    if (EVP_CipherFinal_ex(context.get(), out + written, &last) != 1)
        throw std::runtime_error(encrypt ? "the cipher failed" : "the padding is invalid");
    output.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(last));
    return output;
}

std::string ToBase64(std::string_view bytes)
{
    // Each started group of 3 bytes takes 4 characters, and EVP_EncodeBlock adds a terminating
    // zero. For 32 bytes that is 4 * 11 + 1 = 45; the returned length is 44, and the resize drops
    // the zero.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int length = EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(text.data()), Bytes(bytes), CheckedLength(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

/// Strict standard Base64: white space is skipped; any other character outside the alphabet, a missing
/// padding or anything after the padding is an error.
std::string FromBase64(std::string_view text)
{
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z')
            return c - 'A';
        if (c >= 'a' && c <= 'z')
            return c - 'a' + 26;
        if (c >= '0' && c <= '9')
            return c - '0' + 52;
        if (c == '+')
            return 62;
        if (c == '/')
            return 63;
        return -1;
    };
    std::string bytes;
    bytes.reserve(3 * (text.size() / 4));
    unsigned quad = 0;
    int count = 0;
    int padding = 0;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        if (c == '=') {
            // Padding fills the third or fourth place of the last group only.
            if (count < 2)
                throw std::runtime_error("the text is not Base64");
            ++padding;
            // A padding sign shifts in six zero bits so that the group's bytes keep their places.
            // "QQ==" gives 16 and 16, then two shifts, making 0x410000: one byte, 0x41, is written
            // because padding is 2.
            quad <<= 6;
            if (++count == 4) {
                bytes.push_back(static_cast<char>((quad >> 16) & 0xFF));
                if (padding == 1)
                    bytes.push_back(static_cast<char>((quad >> 8) & 0xFF));
                count = 0;
                quad = 0;
            }
            continue;
        }
        const int v = value(c);
        // The padding count is never reset, so a letter after a finished padded group is refused
        // too.
        if (v < 0 || padding > 0)
            throw std::runtime_error("the text is not Base64");
        quad = (quad << 6) | static_cast<unsigned>(v);
        if (++count == 4) {
            bytes.push_back(static_cast<char>((quad >> 16) & 0xFF));
            bytes.push_back(static_cast<char>((quad >> 8) & 0xFF));
            bytes.push_back(static_cast<char>(quad & 0xFF));
            count = 0;
            quad = 0;
        }
    }
    // A last group without its padding, such as "QUI", leaves count at 3 and ends here.
    if (count != 0)
        throw std::runtime_error("the Base64 text is incomplete");
    return bytes;
}

} // namespace

bool EncryptionManager::Configure(std::string_view key, std::string_view iv)
{
    if (key.size() != KEY_LENGTH || iv.size() != IV_LENGTH) {
        Engine::Log::Error("Save cipher: the key must be 32 characters and the vector 16; records cannot be "
                           "read or written");
        return false;
    }
    CurrentKeys() = Keys {std::string(key), std::string(iv)};
    return true;
}

const std::string& EncryptionManager::KEY()
{
    return CurrentKeys().key;
}

const std::string& EncryptionManager::IV()
{
    return CurrentKeys().iv;
}

std::string EncryptionManager::Encript(std::string_view inputData)
{
    return ToBase64(Crypt(inputData, true));
}

std::string EncryptionManager::Decrypt(std::string_view inputData)
{
    const auto bytes = FromBase64(inputData);
    // Even an empty text encrypts to one full block, so empty cipher text cannot come from
    // Encript.
    if (bytes.empty() || bytes.size() % EVP_CIPHER_block_size(EVP_aes_256_cbc()) != 0)
        throw std::runtime_error("the cipher text is not a whole number of blocks");
    return Crypt(bytes, false);
}

} // namespace tamzo::Save
