#include "WideConsoleBufferWindows.h"

#include <algorithm>

namespace {

// How many bytes at the end of text begin a character that is not complete.
size_t IncompleteTail(const std::string& text) {
    const size_t lookBack = std::min<size_t>(3, text.size());
    for (size_t back = 1; back <= lookBack; ++back) {
        const auto byte = static_cast<unsigned char>(text[text.size() - back]);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        const size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        return length > back ? back : 0;
    }
    return 0;
}

}  // namespace

WideConsoleBuffer::WideConsoleBuffer(HANDLE console) : console_(console) {}

std::streambuf::int_type WideConsoleBuffer::overflow(int_type byte) {
    if (traits_type::eq_int_type(byte, traits_type::eof())) return traits_type::not_eof(byte);
    pending_.push_back(traits_type::to_char_type(byte));
    return WriteComplete() ? byte : traits_type::eof();
}

std::streamsize WideConsoleBuffer::xsputn(const char* bytes, std::streamsize count) {
    pending_.append(bytes, static_cast<size_t>(count));
    return WriteComplete() ? count : 0;
}

int WideConsoleBuffer::sync() { return WriteComplete() ? 0 : -1; }

bool WideConsoleBuffer::WriteComplete() {
    const size_t complete = pending_.size() - IncompleteTail(pending_);
    if (complete == 0 || failed_) return !failed_;
    const int units =
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(complete), nullptr, 0);
    std::wstring wide(static_cast<size_t>(units), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(complete), wide.data(),
                        units);
    DWORD written = 0;
    failed_ =
        !WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
    pending_.erase(0, complete);
    return !failed_;
}
