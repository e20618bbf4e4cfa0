#pragma once

#include <string>
#include <string_view>

namespace tamzo::Save {

/// The cipher of every stored record, on the device and in the cloud: AES-256 in CBC mode with PKCS7
/// padding over the record's UTF-8 text, written as standard Base64 with padding.
///
/// The key and the initialisation vector are application settings (`saveKey`, `saveIv`), taken from
/// them on first use unless start-up gives a pair. The same
/// vector serves every record, so the same text always encrypts to the same Base64 text. Records
/// written under one pair cannot be read under another.
class EncryptionManager
{
public:
    static constexpr std::size_t KEY_LENGTH = 32;
    static constexpr std::size_t IV_LENGTH = 16;

    /// Sets the key (32 ASCII characters) and the vector (16). A pair of the wrong lengths is refused
    /// with a log line and leaves the cipher as it was.
    static bool Configure(std::string_view key, std::string_view iv);
    /// The pair in use; empty until one is given or first used.
    [[nodiscard]] static const std::string& KEY();
    [[nodiscard]] static const std::string& IV();

    /// Throws `std::runtime_error` only while no key is configured.
    [[nodiscard]] static std::string Encript(std::string_view inputData);
    /// Throws `std::runtime_error` on text that is not Base64, on a bad padding and while no key is
    /// configured.
    [[nodiscard]] static std::string Decrypt(std::string_view inputData);
};

} // namespace tamzo::Save
