#include "platform/packed_texts.h"

#include <algorithm>
#include <cstring>

namespace tulvane::platform {

namespace {

// The block: the number of texts, then each text's length in bytes shifted left once with
// its width in bit 0, and its bytes; lengths in 7-bit groups, low group first, so a short
// text takes one byte for it. A UTF-16 text starts at an even offset, so it can be read in
// place.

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

// Appends text's length, width and the padding before its bytes; the caller adds the bytes.
void appendHead(std::string& block, std::size_t bytes, bool wide)
{
    appendNumber(block, bytes << 1 | (wide ? 1 : 0));
    if (wide && block.size() % 2 != 0)
        block += '\0';
}

PackedTexts::Packed readText(const char*& p, const char* block)
{
    const std::size_t head = readNumber(p);
    const bool wide = (head & 1) != 0;
    if (wide && (p - block) % 2 != 0)
        ++p;
    const std::string_view bytes(p, head >> 1);
    p += bytes.size();
    return {bytes, wide};
}

QString unpack(PackedTexts::Packed text)
{
    if (!text.wide)
        return QString::fromLatin1(text.bytes.data(), static_cast<qsizetype>(text.bytes.size()));
    return QString(reinterpret_cast<const QChar*>(text.bytes.data()), static_cast<qsizetype>(text.bytes.size() / 2));
}

// Returns whether text went in as UTF-16.
bool appendPacked(QStringView text, std::string& block, bool withHead)
{
    const auto size = static_cast<std::size_t>(text.size());
    const std::size_t start = block.size();
    if (withHead)
        appendHead(block, size, false);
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
        appendHead(block, 2 * size, true);
    block.append(reinterpret_cast<const char*>(from), 2 * size);
    return true;
}

}  // namespace

PackedTexts::Packed PackedTexts::pack(QStringView text, std::string& storage)
{
    storage.clear();
    const bool wide = appendPacked(text, storage, false);
    return {storage, wide};
}

template <typename Text>
void PackedTexts::packEach(std::span<const Text> texts, void (*append)(std::string& block, const Text& text))
{
    if (texts.empty())
        return;
    // One buffer for every row packed, so that packing costs one allocation: the block.
    static thread_local std::string block;
    block.clear();
    appendNumber(block, texts.size());
    for (const Text& text : texts)
        append(block, text);
    block_ = std::make_unique_for_overwrite<char[]>(block.size());
    std::memcpy(block_.get(), block.data(), block.size());
    // A row with a huge text does not keep the buffer huge for the life of the process.
    constexpr std::size_t kKeptCapacity = 64 * 1024;
    if (block.capacity() > kKeptCapacity)
        block = std::string();
}

PackedTexts::PackedTexts(std::span<const QString> texts)
{
    packEach<QString>(texts, [](std::string& block, const QString& text) { appendPacked(text, block, true); });
}

PackedTexts::PackedTexts(std::span<const Packed> texts)
{
    packEach<Packed>(texts, [](std::string& block, const Packed& text) {
        appendHead(block, text.bytes.size(), text.wide);
        block += text.bytes;
    });
}

PackedTexts PackedTexts::fromUtf8(std::span<const std::string_view> texts)
{
    PackedTexts packed;
    packed.packEach<std::string_view>(texts, [](std::string& block, const std::string_view& utf8) {
        // ASCII is its own Latin-1: no QString on the way.
        if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            appendHead(block, utf8.size(), false);
            block += utf8;
        } else {
            appendPacked(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())), block, true);
        }
    });
    return packed;
}

int PackedTexts::size() const
{
    const char* p = block_.get();
    return p != nullptr ? static_cast<int>(readNumber(p)) : 0;
}

PackedTexts::Packed PackedTexts::packed(int k) const
{
    if (k < 0 || k >= size())
        return {};
    const char* p = block_.get();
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
    const char* p = block_.get();
    if (p == nullptr)
        return texts;
    const std::size_t count = readNumber(p);
    texts.reserve(count);
    while (texts.size() < count)
        texts.push_back(readText(p, block_.get()));
    return texts;
}

std::vector<QString> PackedTexts::unpacked() const
{
    std::vector<QString> texts;
    for (const Packed& view : views())
        texts.push_back(unpack(view));
    return texts;
}

}  // namespace tulvane::platform
