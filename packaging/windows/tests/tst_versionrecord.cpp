// What Windows reads from vork.exe itself, through its own API: the French
// version record, field by field, and the icon group Explorer shows.

#include <QDir>
#include <QList>
#include <QTest>

#include <windows.h>

namespace {

// The executable under test, as CMake built it.
std::wstring exePath() {
    // CMake writes paths with forward slashes, while LoadLibraryExW wants backslashes.
    return QDir::toNativeSeparators(QStringLiteral(VORK_EXE)).toStdWString();
}

QString fromWide(const wchar_t *text) {
    return QString::fromWCharArray(text);
}

// One image of an icon group, as RT_GROUP_ICON lists it.
#pragma pack(push, 2)
struct GroupIconEntry {
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    // Ends at byte 14. Without the two-byte packing the DWORD above would have the struct padded
    // to 16, and each entry after the first would be read from the wrong place.
    WORD id;
};
// Six bytes, with the entries following at once; iconGroup() reaches them as header + 1.
struct GroupIconHeader {
    WORD reserved;
    WORD type;
    WORD count;
};
#pragma pack(pop)

// Called by EnumResourceNamesW for each name; the last parameter carries the address of the list
// to fill. A resource name is either a string or a small integer stored in the pointer itself,
// which must not be read as text: the integer 5 is recorded as "#5".
BOOL CALLBACK collectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    reinterpret_cast<QStringList *>(names)->append(
        IS_INTRESOURCE(name) ? QStringLiteral("#%1").arg(reinterpret_cast<quintptr>(name)) : fromWide(name));
    // TRUE asks for the next name; FALSE would end the enumeration.
    return TRUE;
}

} // namespace

// initTestCase() reads the version record and maps the executable once. The version tests query
// the first, iconGroup() the second, and neither changes them, so the tests do not depend on each
// other's order.
class TestVersionRecord : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanupTestCase();

    void numbersAndFileType();
    void onlyFrenchUnicode();
    void strings_data();
    void strings();
    void iconGroup();

  private:
    // The pointers VerQueryValueW gives back lead into this buffer, so it must not be resized
    // while a test uses one.
    QByteArray m_record;
    HMODULE m_module = nullptr;
};

void TestVersionRecord::initTestCase() {
    const std::wstring path = exePath();
    DWORD handle = 0;
    // This size is needed first, to make the buffer large enough; 0 means failure.
    const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &handle);
    QVERIFY2(size > 0,
             qPrintable(
                 QStringLiteral("no version record in %1 (error %2)").arg(fromWide(path.c_str())).arg(GetLastError())));
    m_record.resize(size);
    QVERIFY(GetFileVersionInfoW(path.c_str(), 0, size, m_record.data()));

    // Maps the file for its resources only: none of the program's code runs.
    m_module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    QVERIFY2(m_module, qPrintable(QStringLiteral("cannot open the resources (error %1)").arg(GetLastError())));
}

void TestVersionRecord::cleanupTestCase() {
    // Still null if initTestCase() stopped before the load or the load failed.
    if (m_module)
        FreeLibrary(m_module);
}

void TestVersionRecord::numbersAndFileType() {
    VS_FIXEDFILEINFO *info = nullptr;
    UINT length = 0;
    // The root block "\" is the fixed, language-independent part of the record.
    QVERIFY(VerQueryValueW(m_record.data(), L"\\", reinterpret_cast<void **>(&info), &length));
    QCOMPARE(length, UINT(sizeof(VS_FIXEDFILEINFO)));
    QCOMPARE(info->dwSignature, DWORD(0xFEEF04BD));
    // 1.0.0.1
    QCOMPARE(info->dwFileVersionMS, DWORD(0x00010000));
    // Each DWORD packs two 16-bit numbers, high half first: 0x00010000 gives 1 and 0, 0x00000001
    // gives 0 and 1.
    QCOMPARE(info->dwFileVersionLS, DWORD(0x00000001));
    QCOMPARE(info->dwProductVersionMS, DWORD(0x00010000));
    QCOMPARE(info->dwProductVersionLS, DWORD(0x00000001));
    QCOMPARE(info->dwFileType, DWORD(VFT_APP));
    // The mask says which flag bits are valid; the others are ignored.
    QCOMPARE(info->dwFileFlags & info->dwFileFlagsMask, DWORD(0)); // no debug, pre-release or patched flag
}

void TestVersionRecord::onlyFrenchUnicode() {
    WORD *pairs = nullptr;
    UINT length = 0;
    QVERIFY(VerQueryValueW(m_record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void **>(&pairs), &length));
    // For this block the length is in bytes: one pair makes 4, a second would make it 8.
    QCOMPARE(length, UINT(2 * sizeof(WORD))); // one language, one code page
    QCOMPARE(pairs[0], WORD(0x040C));         // French (France)
    QCOMPARE(pairs[1], WORD(1200));           // Unicode

    // No English table beside the French one, as Qt's own record would bring.
    wchar_t *value = nullptr;
    // The table's name is language then code page in hexadecimal: 0409 is English (United States),
    // 04B0 is 1200.
    QVERIFY(!VerQueryValueW(m_record.data(), L"\\StringFileInfo\\040904B0\\FileDescription",
                            reinterpret_cast<void **>(&value), &length));
}

void TestVersionRecord::strings_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected"); // null: present, any value
    QTest::newRow("FileVersion") << "FileVersion"
                                 << "1.00.0001";
    QTest::newRow("ProductVersion") << "ProductVersion"
                                    << "1.00.0001";
    QTest::newRow("Comments") << "Comments" << QString::fromUtf8("Il est frais mon VORK, il est frais !");
    QTest::newRow("FileDescription") << "FileDescription"
                                     << "Euh...";
    QTest::newRow("ProductName") << "ProductName"
                                 << "Ben, voir titre...";
    QTest::newRow("LegalTrademarks") << "LegalTrademarks" << QString::fromUtf8("C'est quoi ça, Marques Légales ?");
    // QString() is null, which strings() tells apart with isNull(). An empty literal would not be
    // null and would demand an empty field.
    QTest::newRow("CompanyName") << "CompanyName" << QString();
    QTest::newRow("LegalCopyright") << "LegalCopyright" << QString();
    QTest::newRow("InternalName") << "InternalName"
                                  << "vork";
    QTest::newRow("OriginalFilename") << "OriginalFilename"
                                      << "vork.exe";
}

void TestVersionRecord::strings() {
    QFETCH(QString, field);
    QFETCH(QString, expected);

    // The same naming as in the translation pair: 040C for French, 04B0 for 1200.
    const std::wstring key = (QStringLiteral("\\StringFileInfo\\040C04B0\\") + field).toStdWString();
    wchar_t *value = nullptr;
    UINT length = 0;
    QVERIFY2(VerQueryValueW(m_record.data(), key.c_str(), reinterpret_cast<void **>(&value), &length),
             "the field is missing");
    // The length counts the terminating null; an empty field has none.
    const QString text = QString::fromWCharArray(value, length > 0 ? int(length) - 1 : 0);
    if (expected.isNull())
        QVERIFY2(!text.trimmed().isEmpty(), "the field is empty");
    else
        QCOMPARE(text, expected);
}

void TestVersionRecord::iconGroup() {
    // The executable's own icon is its first (here its only) group; Qt's
    // Windows plugin gives the windows the one named IDI_ICON1.
    QStringList groups;
    // The callback runs before this call returns, so passing the address of a local list is sound.
    EnumResourceNamesW(m_module, RT_GROUP_ICON, collectName, reinterpret_cast<LONG_PTR>(&groups));
    QCOMPARE(groups, QStringList{"IDI_ICON1"});

    HRSRC found = FindResourceW(m_module, L"IDI_ICON1", RT_GROUP_ICON);
    QVERIFY(found);
    // The pointer leads into the mapped module: it needs no release and is good until
    // cleanupTestCase() frees m_module.
    const auto *header = static_cast<const GroupIconHeader *>(LockResource(LoadResource(m_module, found)));
    QVERIFY(header);
    // Type 1 is an icon group; 2 would be a cursor group.
    QCOMPARE(header->type, WORD(1));
    QCOMPARE(header->count, WORD(3));
    // 6 + 3 * 14 = 48 bytes. Checked before the loop, so that reading three entries stays inside
    // the resource.
    QCOMPARE(SizeofResource(m_module, found), DWORD(sizeof(GroupIconHeader) + 3 * sizeof(GroupIconEntry)));

    struct Image {
        int width, height, colours, bits;
        bool operator==(const Image &) const = default;
    };
    const auto *entries = reinterpret_cast<const GroupIconEntry *>(header + 1);
    QList<Image> images;
    for (int i = 0; i < header->count; ++i) {
        const GroupIconEntry &entry = entries[i];
        // The picture itself, as its bitmap header says.
        HRSRC picture = FindResourceW(m_module, MAKEINTRESOURCEW(entry.id), RT_ICON);
        QVERIFY2(picture, qPrintable(QStringLiteral("image %1 is missing").arg(entry.id)));
        // The group's entry and the picture are separate resources, so size, dimensions and depth
        // are compared between the two.
        QCOMPARE(SizeofResource(m_module, picture), entry.bytes);
        const auto *bitmap = static_cast<const BITMAPINFOHEADER *>(LockResource(LoadResource(m_module, picture)));
        QCOMPARE(bitmap->biSize, DWORD(sizeof(BITMAPINFOHEADER)));
        QCOMPARE(int(bitmap->biWidth), int(entry.width));
        QCOMPARE(int(bitmap->biHeight), 2 * int(entry.height)); // the colours, then the mask
        QCOMPARE(bitmap->biBitCount, entry.bitCount);
        images << Image{entry.width, entry.height, entry.colourCount, entry.bitCount};
    }
    // The order counts, as lists compare item by item. The last two numbers agree with each other:
    // 1 bit gives 2 colours, 4 bits give 16.
    const QList<Image> expected = {{32, 32, 2, 1}, {32, 32, 16, 4}, {16, 16, 16, 4}};
    QVERIFY2(images == expected, "not 32x32 in 2 colours, 32x32 and 16x16 in 16 colours");

    // And Windows picks an image of each size from the group.
    for (int size : {16, 32}) {
        // Loaded without LR_SHARED, so the icon belongs to this loop, which destroys it below.
        HICON icon = static_cast<HICON>(LoadImageW(m_module, L"IDI_ICON1", IMAGE_ICON, size, size, 0));
        QVERIFY2(icon, qPrintable(QStringLiteral("no %1x%1 icon (error %2)").arg(size).arg(GetLastError())));
        ICONINFO info{};
        // GetIconInfo creates new bitmaps that the caller has to delete.
        QVERIFY(GetIconInfo(icon, &info));
        BITMAP mask{};
        QVERIFY(GetObjectW(info.hbmMask, sizeof mask, &mask));
        // The mask is measured because an icon always has one, while a black and white icon has no
        // colour bitmap. Its mask is then twice as high, hence a check of the width alone.
        QCOMPARE(int(mask.bmWidth), size);
        if (info.hbmColor)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        DestroyIcon(icon);
    }
}

// No application object is created: the tests need neither windows nor an event loop.
QTEST_APPLESS_MAIN(TestVersionRecord)
#include "tst_versionrecord.moc"
