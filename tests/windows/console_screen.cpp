// Starts a program in a console of its own, as cmd would with its code page
// set by chcp, and writes what the console then shows, and its code page
// afterwards, as UTF-8 into a file: what a teacher reads in the window.
// Usage: console_screen.exe OUTPUT_FILE CODEPAGE PROGRAM [ARGUMENT...]
// (the arguments without blanks or quotes). Ends with the program's exit code.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size,
                        nullptr, nullptr);
    return bytes;
}

// The rows of the console up to the cursor's, blanks at their ends left out.
std::wstring Screen() {
    const HANDLE console =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    nullptr, OPEN_EXISTING, 0, nullptr);
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(console, &info);
    std::wstring screen;
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(console, line.data(), static_cast<DWORD>(line.size()),
                                    COORD{0, row}, &read);
        line.erase(line.find_last_not_of(L' ') + 1);
        screen += line + L'\n';
    }
    CloseHandle(console);
    return screen;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) return 100;
    FreeConsole();
    if (!AllocConsole() ||
        !SetConsoleOutputCP(static_cast<UINT>(std::wcstoul(argv[2], nullptr, 10)))) {
        return 101;
    }
    std::wstring command;
    for (int i = 3; i < argc; ++i) command += (i > 3 ? L" " : L"") + std::wstring(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return 102;
    }
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = 103;
    GetExitCodeProcess(process.hProcess, &code);
    const std::string text =
        "Codepage danach: " + std::to_string(GetConsoleOutputCP()) + "\n" + Utf8(Screen());
    FILE* output = _wfopen(argv[1], L"wb");
    if (output == nullptr) return 104;
    std::fwrite(text.data(), 1, text.size(), output);
    std::fclose(output);
    return static_cast<int>(code);
}
