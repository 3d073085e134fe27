#include "platform/packed_texts.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace tulvane::platform {

namespace {

// The block: whether it holds a QString (a byte), the number of texts, then each text's length in bytes shifted left twice with
// its kind in the low bits, and its bytes; lengths in 7-bit groups, low group first, so a
// short text takes one byte for it. A UTF-16 text starts at an even offset, so it can be
// read in place; a held text is a QString object, at an offset aligned for one.

enum Kind : std::size_t { kLatin1 = 0, kUtf16 = 1, kHeld = 2 };

// From this length on a text is held: decoding it at each read would cost its length.
constexpr qsizetype kHeldLength = 4096;

void appendNumber(std::string& block, std::size_t n)
{
    for (; n >= 0x80; n >>= 7)
        block += static_cast<char>((n & 0x7F) | 0x80);
    block += static_cast<char>(n);
}

std::size_t readNumber(const char*& p)
{
    std::size_t n = 0;
    for (int shift = 0;; shift += 7) {
        const auto group = static_cast<unsigned char>(*p++);
        n |= static_cast<std::size_t>(group & 0x7F) << shift;
        if (group < 0x80)
            return n;
    }
}

std::size_t alignmentOf(Kind kind)
{
    return kind == kHeld ? alignof(QString) : kind == kUtf16 ? 2 : 1;
}

// The padding that brings offset to the kind's alignment, a power of two.
std::size_t paddingAt(std::size_t offset, Kind kind)
{
    return (0 - offset) & (alignmentOf(kind) - 1);
}

// Appends text's length, kind and the padding before its bytes; the caller adds the bytes.
void appendHead(std::string& block, std::size_t bytes, Kind kind)
{
    appendNumber(block, bytes << 2 | kind);
    block.append(paddingAt(block.size(), kind), '\0');
}

std::string_view utf16Bytes(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), 2 * static_cast<std::size_t>(text.size())};
}

PackedTexts::Packed readText(const char*& p, const char* block)
{
    const std::size_t head = readNumber(p);
    const auto kind = static_cast<Kind>(head & 3);
    p += paddingAt(static_cast<std::size_t>(p - block), kind);
    if (kind == kHeld) {
        const auto* held = std::launder(reinterpret_cast<const QString*>(p));
        p += sizeof(QString);
        return {utf16Bytes(*held), true, held};
    }
    const std::string_view bytes(p, head >> 2);
    p += bytes.size();
    return {bytes, kind == kUtf16};
}

void appendHeld(std::string& block, const QString& text)
{
    appendHead(block, 0, kHeld);
    const std::size_t at = block.size();
    block.resize(at + sizeof(QString));
    // The block takes this reference over when it is copied out of the buffer: QString
    // may be moved by its bytes.
    new (block.data() + at) QString(text);
    block[0] = 1;
}

QString unpack(PackedTexts::Packed text)
{
    if (text.held != nullptr)
        return *text.held;
    if (!text.wide)
        return QString::fromLatin1(text.bytes.data(), static_cast<qsizetype>(text.bytes.size()));
    return QString(reinterpret_cast<const QChar*>(text.bytes.data()), static_cast<qsizetype>(text.bytes.size() / 2));
}

// Returns whether text went in as UTF-16.
bool appendShort(QStringView text, std::string& block, bool withHead)
{
    const auto size = static_cast<std::size_t>(text.size());
    const std::size_t start = block.size();
    if (withHead)
        appendHead(block, size, kLatin1);
    // Narrowed in the same pass that finds whether every character fits a byte.
    const std::size_t at = block.size();
    block.resize(at + size);
    const auto* from = reinterpret_cast<const char16_t*>(text.utf16());
    char* to = block.data() + at;
    char16_t seen = 0;
    for (std::size_t i = 0; i < size; ++i) {
        seen |= from[i];
        to[i] = static_cast<char>(from[i]);
    }
    if (seen < 0x100)
        return false;
    block.resize(start);
    if (withHead)
        appendHead(block, 2 * size, kUtf16);
    block.append(reinterpret_cast<const char*>(from), 2 * size);
    return true;
}

void appendPacked(const QString& text, std::string& block)
{
    if (text.size() >= kHeldLength)
        appendHeld(block, text);
    else
        appendShort(text, block, true);
}

}  // namespace

PackedTexts::Packed PackedTexts::pack(const QString& text, std::string& storage)
{
    if (text.size() >= kHeldLength)
        return {utf16Bytes(text), true, &text};
    storage.clear();
    const bool wide = appendShort(text, storage, false);
    return {storage, wide};
}

void PackedTexts::Release::operator()(char* block) const
{
    const char* p = block + 1;
    for (std::size_t count = block[0] != 0 ? readNumber(p) : 0; count > 0; --count) {
        if (const QString* held = readText(p, block).held)
            held->~QString();
    }
    delete[] block;
}

template <typename Text>
void PackedTexts::packEach(std::span<const Text> texts, void (*append)(std::string& block, const Text& text))
{
    if (texts.empty())
        return;
    // One buffer for every row packed, so that packing costs one allocation: the block.
    static thread_local std::string block;
    block.assign(1, '\0');
    appendNumber(block, texts.size());
    for (const Text& text : texts)
        append(block, text);
    block_.reset(new char[block.size()]);
    std::memcpy(block_.get(), block.data(), block.size());
    // A row with a huge text does not keep the buffer huge for the life of the process.
    constexpr std::size_t kKeptCapacity = 64 * 1024;
    if (block.capacity() > kKeptCapacity)
        block = std::string();
}

PackedTexts::PackedTexts(std::span<const QString> texts)
{
    packEach<QString>(texts, [](std::string& block, const QString& text) { appendPacked(text, block); });
}

PackedTexts::PackedTexts(std::span<const Packed> texts)
{
    packEach<Packed>(texts, [](std::string& block, const Packed& text) {
        if (text.held != nullptr) {
            appendHeld(block, *text.held);
            return;
        }
        appendHead(block, text.bytes.size(), text.wide ? kUtf16 : kLatin1);
        block += text.bytes;
    });
}

PackedTexts PackedTexts::fromUtf8(std::span<const std::string_view> texts)
{
    PackedTexts packed;
    packed.packEach<std::string_view>(texts, [](std::string& block, const std::string_view& utf8) {
        // ASCII is its own Latin-1: no QString on the way.
        if (utf8.size() < kHeldLength
            && std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            appendHead(block, utf8.size(), kLatin1);
            block += utf8;
        } else {
            appendPacked(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), block);
        }
    });
    return packed;
}

int PackedTexts::size() const
{
    if (block_ == nullptr)
        return 0;
    const char* p = block_.get() + 1;
    return static_cast<int>(readNumber(p));
}

PackedTexts::Packed PackedTexts::packed(int k) const
{
    if (k < 0 || k >= size())
        return {};
    const char* p = block_.get() + 1;
    readNumber(p);
    for (int i = 0; i < k; ++i)
        readText(p, block_.get());
    return readText(p, block_.get());
}

QString PackedTexts::at(int k) const
{
    return unpack(packed(k));
}

std::vector<PackedTexts::Packed> PackedTexts::views() const
{
    std::vector<Packed> texts;
    views(texts);
    return texts;
}

void PackedTexts::views(std::vector<Packed>& texts) const
{
    texts.clear();
    if (block_ == nullptr)
        return;
    const char* p = block_.get() + 1;
    const std::size_t count = readNumber(p);
    texts.reserve(count);
    while (texts.size() < count)
        texts.push_back(readText(p, block_.get()));
}

void PackedTexts::prefetch() const
{
    // A row's texts take a few cache lines; a prefetch past the block's end does no harm.
    constexpr int kLines = 4;
    if (block_ != nullptr)
        for (int line = 0; line < kLines; ++line)
            __builtin_prefetch(block_.get() + 64 * line);
}

std::vector<QString> PackedTexts::unpacked() const
{
    std::vector<QString> texts;
    for (const Packed& view : views())
        texts.push_back(unpack(view));
    return texts;
}

}  // namespace tulvane::platform
