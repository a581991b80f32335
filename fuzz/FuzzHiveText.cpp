// The hive text reader and writer: any bytes as a hive's text.
//
// Checked: whatever is read is written back within the size limit, and what
// is written reads again to the same text (nothing read is lost or changed
// by a round trip).

#include "platform/registry/RegistryHive.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    QString error;
    const std::optional<THive> hive =
        THive::FromText(QStringLiteral("HKEY_CURRENT_USER"), text, &error);
    if (!hive) {
        if (error.isEmpty()) std::abort(); // a refusal always says why
        return 0;
    }
    const QByteArray written = hive->ToText();
    if (written.size() > THive::MaxTextSize) std::abort();
    const std::optional<THive> again =
        THive::FromText(QStringLiteral("HKEY_CURRENT_USER"), written, &error);
    if (!again || again->ToText() != written) std::abort();
    return 0;
}
