// Hives that people or damage may make: what a fuzzer found the reader,
// the writer and the file layer doing with them, each kept as the smallest
// input that showed it, made here rather than stored as megabytes.
//
// Times are printed, not judged; where a bound is checked it is one that
// only the old quadratic or worse work could miss on a busy machine.

#include "platform/registry/HiveFile.h"
#include "platform/registry/RegistryHive.h"
#include "platform/runtime/ErrorReport.h"
#include "support/ErrorCapture.h"

#include "RegistryTestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

namespace {

// Sanitizers slow reading several times and keep freed memory a while.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Slowdown = 5;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int Slowdown = 5;
#else
constexpr int Slowdown = 1;
#endif
#else
constexpr int Slowdown = 1;
#endif

const QByteArray Header = "Windows Registry Editor Version 5.00\n\n";
const QString Root = QStringLiteral("HKEY_CURRENT_USER");

// One section naming a key `levels` deep, names of `nameLength` letters.
QByteArray DeepKey(int levels, int nameLength = 1) {
    QByteArray text = Header + "[HKEY_CURRENT_USER";
    const QByteArray name(nameLength, 'k');
    text.reserve(text.size() + qsizetype(levels) * (nameLength + 1) + 4);
    for (int i = 0; i < levels; ++i)
        text += '\\' + name;
    return text + "]\n";
}

// One key holding `count` values of distinct names.
QByteArray ManyValues(int count) {
    QByteArray text = Header + "[HKEY_CURRENT_USER\\K]\n";
    for (int i = 0; i < count; ++i)
        text += "\"v" + QByteArray::number(i) + "\"=dword:00000001\n";
    return text;
}

// A hex value of `lines` bytes, one byte per continued line.
QByteArray LongHexValue(int lines) {
    QByteArray text = Header + "[HKEY_CURRENT_USER\\K]\n\"R\"=hex:";
    text.reserve(text.size() + qsizetype(lines) * 6);
    for (int i = 1; i < lines; ++i)
        text += "00,\\\n  ";
    return text + "00\n";
}

std::optional<THive> Read(const QByteArray& text, QString* error, qint64* ms = nullptr) {
    QElapsedTimer timer;
    timer.start();
    std::optional<THive> hive = THive::FromText(Root, text, error);
    if (ms) *ms = timer.elapsed();
    return hive;
}

void PrintFigure(const char* what, qsizetype bytes, qint64 ms) {
    std::printf("[ figure   ] %s: %lld bytes in %lld ms\n", what, static_cast<long long>(bytes),
                static_cast<long long>(ms));
}

// The registry's limits, each at the limit (read) and one past it (refused
// with a reason), so that any file read can be written back and read again.
TEST(RegistryLimits, LimitsAreCheckedWhileReading) {
    const QByteArray valueAt =
        Header + "[HKEY_CURRENT_USER\\K]\n\"" + QByteArray(16383, 'n') + "\"=dword:00000001\n";
    const QByteArray valuePast =
        Header + "[HKEY_CURRENT_USER\\K]\n\"" + QByteArray(16384, 'n') + "\"=dword:00000001\n";
    const struct {
        const char* what;
        QByteArray text;
        bool read;
    } rows[] = {
        {"key path of 512 levels", DeepKey(512), true},
        {"key path of 513 levels", DeepKey(513), false},
        // Crashed a plain read: the key tree was freed by recursion.
        {"key path of 120,000 levels", DeepKey(120000), false},
        {"key name of 255 characters", DeepKey(1, 255), true},
        {"key name of 256 characters", DeepKey(1, 256), false},
        {"value name of 16,383 characters", valueAt, true},
        {"value name of 16,384 characters", valuePast, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        QString error;
        std::optional<THive> hive = Read(row.text, &error);
        EXPECT_EQ(hive.has_value(), row.read) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), row.read) << error.toStdString();
        if (hive) {
            QString again;
            EXPECT_TRUE(Read(hive->ToText(), &again)) << again.toStdString();
        }
    }
}

// A 60 KB section 30,000 levels deep overflowed the stack on any write (the
// text was written by recursion), and at 20,000 levels wrote a 400 MB file
// that every later start refused. Within the depth limit the same happens
// with long names: 512 levels of 255 characters are a 131 KB section that
// written back takes a section for every level above, 33 MB.
TEST(RegistryLimits, TextThatWouldGrowPastTheLimitWhenWrittenIsRefused) {
    const QByteArray text = DeepKey(512, 255);
    QString error;
    EXPECT_FALSE(Read(text, &error));
    EXPECT_TRUE(error.contains("written back")) << error.toStdString();

    // Built in memory instead, the hive is written without recursion, and
    // the file layer refuses to store the text rather than write a file
    // the next start would refuse.
    THive hive(Root);
    QStringList levels;
    for (int i = 0; i < THive::MaxKeyDepth; ++i)
        levels << QString(255, QChar(u'a' + i % 26));
    hive.CreateKey(levels);
    EXPECT_GT(hive.ToText().size(), THive::MaxTextSize);

    QTemporaryDir temp;
    THiveFile file(temp.path(), Root);
    TErrorCapture capture;
    EXPECT_FALSE(file.Modify([&](THive& h) {
        h.CreateKey(levels);
        return THiveFile::TEdit::Changed;
    }));
    EXPECT_FALSE(QFile::exists(file.Path()));
    EXPECT_EQ(capture.Texts(), QStringList());
}

// Freeing a tree a million levels deep took as many nested destructor calls.
// What fails here is the test program itself: the stack overflows and it
// ends with a crash (a stack-overflow report in the sanitizer build); freed
// without recursion, it goes on to the end.
TEST(RegistryLimits, DeepTreeInMemoryIsFreedWithoutRecursion) {
    auto hive = std::make_unique<THive>(Root);
    TRegKey* key = &hive->Root();
    for (int i = 0; i < 1000000; ++i)
        key = &key->AddSubKey(QStringLiteral("k"));
    hive.reset(); // overflowed the stack
    EXPECT_EQ(hive, nullptr);
}

// The file a fuzzer ends at: valid, just under 16 MiB, written back within
// 16 MiB and read again to the same; here as many values as fit, which also
// shows the value lookup linear (110,000 values in 1 MB took 32 s before).
TEST(RegistryLimits, FullSizeHiveIsReadAndWrittenBackInLinearTime) {
    const struct {
        const char* what;
        QByteArray text;
    } rows[] = {
        {"110,000 values", ManyValues(110000)},
        {"16 MiB of values", ManyValues(int(THive::MaxTextSize / 29))},
        // 1.6 s before, 8.8 s at twice the size: each line re-copied the value so far.
        {"hex value over 160,000 lines", LongHexValue(160000)},
        {"hex value over 2,000,000 lines", LongHexValue(2000000)},
        {"16 MiB of empty lines", Header + QByteArray(THive::MaxTextSize - Header.size(), '\n')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_LE(row.text.size(), THive::MaxTextSize);
        QString error;
        qint64 ms = 0;
        std::optional<THive> hive = Read(row.text, &error, &ms);
        ASSERT_TRUE(hive) << error.toStdString();
        PrintFigure(row.what, row.text.size(), ms);
        EXPECT_LT(ms, 10000 * Slowdown); // hours for the quadratic lookup

        QElapsedTimer timer;
        timer.start();
        const QByteArray written = hive->ToText();
        PrintFigure("  written back", written.size(), timer.elapsed());
        EXPECT_LE(written.size(), THive::MaxTextSize);
        std::optional<THive> again = Read(written, &error);
        ASSERT_TRUE(again) << error.toStdString();
        EXPECT_EQ(again->ToText(), written);
    }
}

// A text may be written back longer than it was read (sections for the
// keys above a key, a hex value joined from many lines): one close to the
// limit that would grow past it is refused, one that stays within is read.
TEST(RegistryLimits, GrowthWhenWrittenBackIsCountedExactly) {
    // Every value line is written as read; the key above K adds a section.
    const QByteArray section = Header + "[HKEY_CURRENT_USER\\A\\K]\n";
    const qsizetype aboveSection = QByteArray("[HKEY_CURRENT_USER\\A]\n\n").size();
    const qsizetype endOfSection = 1; // the empty line after K's values
    for (const qsizetype over : {0, 1}) {
        SCOPED_TRACE(over);
        // "v"=hex:00,...,00 and a line break: 9 + 3n - 1 + the padding of the name.
        const qsizetype fixed = section.size() + aboveSection + endOfSection + 9;
        const qsizetype target = THive::MaxTextSize + over;
        const qsizetype n = (target - fixed + 1) / 3;
        const qsizetype pad = target - fixed - (3 * n - 1);
        QByteArray text = section + "\"v" + QByteArray(pad, 'v') + "\"=hex:";
        const qsizetype at = text.size();
        text += QByteArray(3 * n - 1, ',');
        for (qsizetype i = at; i < text.size(); i += 3)
            text[i] = '0', text[i + 1] = '0';
        text += '\n';
        QString error;
        std::optional<THive> hive = Read(text, &error);
        EXPECT_EQ(hive.has_value(), over == 0) << error.toStdString();
        if (hive) {
            EXPECT_EQ(hive->ToText().size(), THive::MaxTextSize);
        }
    }
}

// Reading a 16 MiB file of empty lines took 466 MB (a list of 16 million
// strings). Measured in a process of its own: the helper reads the file and
// reports its peak resident size.
TEST(RegistryLimits, ReadingAFullSizeFileTakesMemoryInProportion) {
    QTemporaryDir temp;
    const QString path = temp.path() + "/HKEY_CURRENT_USER.reg";
    ASSERT_TRUE(
        WriteWholeFile(path, Header + QByteArray(THive::MaxTextSize - Header.size(), '\n')));
    const auto peakOf = [&](const QStringList& commands) {
        QProcess helper;
        helper.start(QStringLiteral(TESSERIN_REGISTRY_HELPER), QStringList{temp.path()} + commands);
        EXPECT_TRUE(helper.waitForFinished(60000));
        const QStringList lines = QString::fromUtf8(helper.readAllStandardOutput()).split('\n');
        for (const QString& line : lines)
            if (line.startsWith("peak ")) return line.mid(5).toLongLong();
        ADD_FAILURE() << lines.join('\n').toStdString();
        return 0LL;
    };
    const long long idle = peakOf({"peak"});
    const long long reading = peakOf({"open", "K", "peak"});
    std::printf("[ figure   ] reading a 16 MiB file of empty lines: %lld KiB more at peak\n",
                reading - idle);
    // The bytes, the text decoded (twice the bytes) and little more.
    EXPECT_LT(reading - idle, 8 * Slowdown * THive::MaxTextSize / 1024);
}

} // namespace
