#pragma once

#include <QString>
#include <QStringView>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tulvane::platform {

// A row's texts in one block of memory, each behind its length: in Latin-1 when every
// character fits a byte, else in UTF-16 as it stands (a lone surrogate too). A long list
// then costs its characters, not a heap block and a header per text; a text is made a
// QString again only where it is read. A long text is held as its QString, so that reading
// it stays a copy of a reference, however long it is.
class PackedTexts {
public:
    // One text as packed. The packing has one form per text, so equal texts are equal bytes.
    struct Packed {
        std::string_view bytes;
        bool wide = false;  // UTF-16 rather than Latin-1
        const QString* held = nullptr;  // a long text's own QString

        bool operator==(const Packed& other) const { return bytes == other.bytes && wide == other.wide; }
        // Whether this is text, character for character: no packing of text on the way.
        bool holds(QStringView text) const;
    };
    // Packs text into storage, which the result views (a long text is viewed where it is).
    static Packed pack(const QString& text, std::string& storage);

    PackedTexts() = default;
    explicit PackedTexts(std::span<const QString> texts);
    // The texts of UTF-8 bytes, read as QString::fromUtf8 reads them.
    static PackedTexts fromUtf8(std::span<const std::string_view> texts);
    // The first `count` of these texts (empty past the last), with text k replaced by the last
    // (k, text) of `changes` that names k: the old texts are copied as packed, in one pass.
    PackedTexts replaced(std::span<const std::pair<int, QString>> changes, int count) const;

    int size() const;
    // Text k, empty past the last one.
    Packed packed(int k) const;
    QString at(int k) const;
    // Every text as packed, valid while these texts live.
    std::vector<Packed> views() const;
    // The same into texts, whose storage serves again.
    void views(std::vector<Packed>& texts) const;
    std::vector<QString> unpacked() const;
    // Brings the start of the texts into the processor's cache ahead of a read: over many
    // rows, reading each one's texts waits mostly for memory.
    void prefetch() const;

private:
    // A block of `count` texts, text i put in by append(block, i).
    template <typename Append>
    void packEach(std::size_t count, Append append);

    // Lets go of the long texts' QStrings with the block.
    struct Release {
        void operator()(char* block) const;
    };
    std::unique_ptr<char[], Release> block_;
};

}  // namespace tulvane::platform
