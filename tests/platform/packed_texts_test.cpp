#include "platform/list_view.h"
#include "platform/packed_texts.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

using tulvane::platform::ListView;
using tulvane::platform::PackedTexts;

namespace {

// Texts that the packing must give back exactly: empty, narrow, the top of Latin-1, wide,
// a lone surrogate, NUL inside, a length that takes more than one byte, odd lengths before
// wide texts (which start at an even offset), and long texts, held whole.
std::vector<QString> awkwardTexts()
{
    return {"",
            "a",
            "abc",
            QString::fromUtf8("été ÿ"),
            QString::fromUtf8("100 €"),
            QString::fromUtf8("日本語の曲"),
            QString(QChar(0xD800)) + "x",
            QString("x") + QChar(0xDC00),
            QString::fromLatin1("a\0b", 3),
            QString(300, QChar(u'é')),
            QString(200, QChar(0x263A)),
            QString(5000, QChar(u'a')),
            QString(5000, QChar(u'a')) + QChar(0xD800),
            "z"};
}

TEST(PackedTextsTest, GivesBackEachTextExactly)
{
    const std::vector<QString> texts = awkwardTexts();
    const PackedTexts packed(texts);
    ASSERT_EQ(packed.size(), static_cast<int>(texts.size()));
    EXPECT_EQ(packed.unpacked(), texts);
    for (int k = 0; k < packed.size(); ++k) {
        EXPECT_EQ(packed.at(k), texts[static_cast<std::size_t>(k)]) << k;
        // Alone, so that each one is also the first of its block.
        EXPECT_EQ(PackedTexts(std::vector<QString>{texts[static_cast<std::size_t>(k)]}).at(0),
                  texts[static_cast<std::size_t>(k)])
            << k;
    }
    EXPECT_EQ(packed.at(-1), QString());
    EXPECT_EQ(packed.at(packed.size()), QString());
    EXPECT_EQ(PackedTexts().size(), 0);
    EXPECT_EQ(PackedTexts().at(0), QString());
}

TEST(PackedTextsTest, EqualTextsPackAlikeAndOthersNot)
{
    const std::vector<QString> texts = awkwardTexts();
    const PackedTexts packed(texts);
    std::string storage;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = 0; j < texts.size(); ++j) {
            const PackedTexts::Packed query = PackedTexts::pack(texts[j], storage);
            EXPECT_EQ(packed.packed(static_cast<int>(i)) == query, i == j) << i << " " << j;
        }
    }
    // Past the last text reads as the empty text.
    EXPECT_EQ(packed.packed(packed.size()), PackedTexts::pack(QString(), storage));
}

// A row with some texts replaced is packed as its new texts packed whole would be: the last
// text given for a place wins, and a place past the end leaves empty texts before it. A packed
// text holds the texts equal to it, and no other.
TEST(PackedTextsTest, ReplacingTextsPacksTheRowAsAWholeAndHoldsCompareByCharacters)
{
    const std::vector<QString> texts = awkwardTexts();
    const PackedTexts packed(texts);
    std::vector<QString> expected = texts;
    std::vector<std::pair<int, QString>> changes;
    for (std::size_t k = 0; k < texts.size(); k += 3) {
        changes.emplace_back(static_cast<int>(k), texts[(k + 1) % texts.size()]);
        expected[k] = texts[(k + 1) % texts.size()];
    }
    changes.emplace_back(0, "dernier");
    expected[0] = "dernier";
    changes.emplace_back(static_cast<int>(texts.size()) + 1, "loin");
    expected.insert(expected.end(), {QString(), "loin"});

    const PackedTexts replaced = packed.replaced(changes, static_cast<int>(expected.size()));
    EXPECT_EQ(replaced.unpacked(), expected);
    const PackedTexts whole(expected);
    ASSERT_EQ(replaced.size(), whole.size());
    for (int k = 0; k < whole.size(); ++k)
        EXPECT_EQ(replaced.packed(k), whole.packed(k)) << k;

    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = 0; j < texts.size(); ++j)
            EXPECT_EQ(packed.packed(static_cast<int>(i)).holds(texts[j]), i == j) << i << " " << j;
    }
    EXPECT_TRUE(packed.packed(packed.size()).holds(QString()));
}

TEST(PackedTextsTest, ReadsUtf8AsQStringDoes)
{
    const std::string longAscii(5000, 'a');
    const std::vector<std::string_view> texts = {"", "ascii", longAscii, "caf\xC3\xA9", "\xE2\x82\xAC", "bad \xC3", "\xFF\xFE",
                                                 "\xED\xA0\x80", std::string_view("a\0b", 3), "\xF0\x9F\x8E\xB5"};
    const PackedTexts packed = PackedTexts::fromUtf8(texts);
    ASSERT_EQ(packed.size(), static_cast<int>(texts.size()));
    for (std::size_t k = 0; k < texts.size(); ++k)
        EXPECT_EQ(packed.at(static_cast<int>(k)),
                  QString::fromUtf8(texts[k].data(), static_cast<qsizetype>(texts[k].size())))
            << k;
}

// The list keeps a sub-item past the columns, and its index tells texts apart by their
// characters, however they are packed, while it grows one item at a time.
TEST(PackedTextsTest, TheListFindsAwkwardTextsAndKeepsFarSubItems)
{
    ListView list;
    list.setIndexedColumn(6);
    const std::vector<QString> texts = awkwardTexts();
    for (int round = 0; round < 3; ++round) {
        for (const QString& text : texts) {
            const int item = list.add(QString::number(list.count()));
            list.setSubItem(item, 6, text);
        }
    }
    list.setSubItem(1, 12, QString::fromUtf8("loin ✓"));
    EXPECT_EQ(list.subItem(1, 12), QString::fromUtf8("loin ✓"));
    EXPECT_EQ(list.packedTexts(1).size(), 13u);
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const int first = static_cast<int>(k) + 1;
        for (int lookup = 0; lookup < 2; ++lookup)  // the second one goes through the index
            EXPECT_EQ(list.find(6, texts[k]), first) << k;
        EXPECT_EQ(list.find(6, texts[k], first + 1), first + static_cast<int>(texts.size())) << k;
        EXPECT_EQ(list.subItem(first, 6), texts[k]) << k;
    }
    EXPECT_EQ(list.find(6, QString(QChar(0xD801)) + "x"), 0);
    EXPECT_EQ(list.find(6, QString::fromUtf8("ete ÿ")), 0);
}

}  // namespace
