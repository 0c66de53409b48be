// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// What Windows shows of another program's windows, asked from outside as a
// user's tools would: a top-level window by its title, its rectangle as
// GetWindowRect gives it, its owner, which window is in the foreground, and
// the text on the clipboard. Started by weight-exe.sh under Wine; prints
// UTF-8, one answer a line.
//
//   window_probe wait TITLE SECONDS     exit 0 once a visible window has the title
//   window_probe gone TITLE SECONDS     exit 0 once none has it
//   window_probe rect TITLE             left top right bottom
//   window_probe owner TITLE            the title of its owner ("" for none)
//   window_probe enabled TITLE          1 or 0
//   window_probe state TITLE            maximized, minimized or normal
//   window_probe text TITLE             the text of a message box of Windows' own
//   window_probe foreground             the title of the foreground window
//   window_probe clipboard              the clipboard's text
//   window_probe list                   the titles of the visible windows

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring &text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(size_t(size), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

std::wstring titleOf(HWND window)
{
    if (!window)
        return {};
    std::vector<wchar_t> text(size_t(GetWindowTextLengthW(window)) + 1);
    const int length = GetWindowTextW(window, text.data(), int(text.size()));
    return std::wstring(text.data(), size_t(length));
}

void say(const std::string &line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

struct Search
{
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK list(HWND window, LPARAM)
{
    if (IsWindowVisible(window))
        say(utf8(titleOf(window)));
    return TRUE;
}

BOOL CALLBACK visit(HWND window, LPARAM parameter)
{
    auto &search = *reinterpret_cast<Search *>(parameter);
    if (IsWindowVisible(window) && titleOf(window) == search.title) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND windowTitled(const std::wstring &title)
{
    Search search{title};
    EnumWindows(&visit, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

bool waitFor(const std::wstring &title, double seconds, bool present)
{
    const ULONGLONG end = GetTickCount64() + ULONGLONG(seconds * 1000);
    for (;;) {
        if ((windowTitled(title) != nullptr) == present)
            return true;
        if (GetTickCount64() > end)
            return false;
        Sleep(50);
    }
}

std::string clipboardText()
{
    if (!OpenClipboard(nullptr))
        return {};
    std::wstring text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (auto *characters = static_cast<const wchar_t *>(GlobalLock(data))) {
            text = characters;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return utf8(text);
}

int usage()
{
    std::fputs(
        "usage: window_probe wait|gone TITLE SECONDS | rect|owner|enabled|state|text TITLE | "
        "foreground | clipboard | list\n",
        stderr);
    return 2;
}

} // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    const std::vector<std::wstring> words(arguments + 1, arguments + count);
    LocalFree(arguments);
    if (words.empty())
        return usage();

    const std::wstring &command = words[0];
    if (command == L"foreground" && words.size() == 1) {
        say(utf8(titleOf(GetForegroundWindow())));
        return 0;
    }
    if (command == L"list" && words.size() == 1) {
        EnumWindows(&list, 0);
        return 0;
    }
    if (command == L"clipboard" && words.size() == 1) {
        say(clipboardText());
        return 0;
    }
    if ((command == L"wait" || command == L"gone") && words.size() == 3)
        return waitFor(words[1], _wtof(words[2].c_str()), command == L"wait") ? 0 : 1;
    if (words.size() != 2)
        return usage();
    const HWND window = windowTitled(words[1]);
    if (!window) {
        std::fprintf(stderr, "window_probe: no window titled '%s'\n", utf8(words[1]).c_str());
        return 1;
    }
    if (command == L"rect") {
        RECT rect;
        GetWindowRect(window, &rect);
        say(std::to_string(rect.left) + ' ' + std::to_string(rect.top) + ' '
            + std::to_string(rect.right) + ' ' + std::to_string(rect.bottom));
        return 0;
    }
    if (command == L"owner") {
        say(utf8(titleOf(GetWindow(window, GW_OWNER))));
        return 0;
    }
    if (command == L"text") {
        // A message box of Windows' own shows its text in a static control
        // with the id -1.
        std::vector<wchar_t> text(4096);
        GetDlgItemTextW(window, 0xFFFF, text.data(), int(text.size()));
        say(utf8(text.data()));
        return 0;
    }
    if (command == L"state") {
        say(IsZoomed(window) ? "maximized" : IsIconic(window) ? "minimized" : "normal");
        return 0;
    }
    if (command == L"enabled") {
        say(IsWindowEnabled(window) ? "1" : "0");
        return 0;
    }
    return usage();
}
