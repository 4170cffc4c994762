#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Draws what the stand-in services show, above the game. Each request must be answered exactly once.
class ServicePresenter {
public:
    /// A system sheet with a few buttons.
    struct Sheet {
        std::string title;
        std::string text;
        /// The first is the main one.
        std::vector<std::string> buttons;
    };

    virtual ~ServicePresenter() = default;

    /// Answers with the index of the button, or with nothing when the sheet is dismissed.
    virtual void ShowSheet(const Sheet& sheet, std::function<void(std::optional<size_t>)> onClosed) = 0;
    /// A placeholder that can be closed early; answers whether it ran to its end.
    virtual void ShowVideo(double seconds, std::function<void(bool)> onClosed) = 0;
    /// Answers with the index of the chosen picture, or with nothing. The list is never empty.
    virtual void ShowPictures(const std::string& title, const std::vector<std::filesystem::path>& pictures,
                              std::function<void(std::optional<size_t>)> onClosed) = 0;
};

} // namespace velmora
