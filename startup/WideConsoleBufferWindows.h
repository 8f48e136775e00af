#pragma once

#include <windows.h>

#include <streambuf>
#include <string>

// A stream's buffer that writes the UTF-8 it is given to a console through
// the console's wide-character API: the console shows every character
// whatever its code page (850 in a German cmd), and a character whose bytes
// arrive in two writes is written whole with the second.
class WideConsoleBuffer : public std::streambuf {
public:
    explicit WideConsoleBuffer(HANDLE console);

protected:
    int_type overflow(int_type byte) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

private:
    // Writes the complete characters of pending_, keeps an incomplete last one.
    bool WriteComplete();

    HANDLE console_;
    std::string pending_;
    bool failed_ = false;
};
