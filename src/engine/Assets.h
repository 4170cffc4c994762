#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files that ship with the game, by resource path ("Icons/Icons/star.png").
namespace velmora::Assets {

/// The folders to look in; an earlier one wins.
void SetFolders(std::vector<std::filesystem::path> folders);
/// Puts a folder ahead of the others.
void Prefer(std::filesystem::path folder);
/// Counts the changes of folders, so that what was read from the former ones can be told apart.
uint64_t FoldersChanged();
/// The build's asset folder, which lies beside the folder of the running program.
std::filesystem::path DefaultFolder();

/// The file or folder, if there is one. Paths can come from a server, so none leads out of the asset folders.
std::optional<std::filesystem::path> Find(std::string_view path);
std::optional<std::string> Read(std::string_view path);

/// The sorted resource paths of the files with that extension anywhere below a folder ("" for all).
std::vector<std::string> List(std::string_view folder, std::string_view extension);

} // namespace velmora::Assets
