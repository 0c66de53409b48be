// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT
#pragma once

// Variables of the process's environment that a test changes, put back as
// they were (set or unset) when it ends.

#include <cstddef>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class SavedEnvironment
{
public:
    SavedEnvironment() = default;
    explicit SavedEnvironment(std::initializer_list<const char *> names) { Save(names); }
    SavedEnvironment(const SavedEnvironment &) = delete;
    SavedEnvironment &operator=(const SavedEnvironment &) = delete;
    ~SavedEnvironment() { Restore(); }

    void Save(std::initializer_list<const char *> names) { saveAll(names); }
    template <std::size_t N> void Save(const char *const (&names)[N]) { saveAll(names); }

    void Restore()
    {
        for (const auto &[name, value] : saved) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
        saved.clear();
    }

private:
    template <typename Names> void saveAll(const Names &names)
    {
        for (const char *name : names) {
            const char *value = std::getenv(name);
            saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    std::vector<std::pair<const char *, std::optional<std::string>>> saved;
};

} // namespace testsupport
