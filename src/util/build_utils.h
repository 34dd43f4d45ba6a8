// The file names and the version comparison of the asset-update pipeline.
#pragma once

#include <string_view>

namespace wren::BuildUtils {

constexpr std::string_view ManifestBundleName = "AssetBundles";
constexpr std::string_view ChannelNameFileName = "channel_name.bytes";
constexpr std::string_view AppVersionFileName = "app_version.bytes";
constexpr std::string_view ResVersionFileName = "res_version.bytes";
constexpr std::string_view NoticeVersionFileName = "notice_version.bytes";
constexpr std::string_view AssetBundlesSizeFileName = "assetbundls_size.bytes";
constexpr std::string_view UpdateNoticeFileName = "update_notice.bytes";

// Whether the target is the newer of two "major.minor.patch" versions. False if either is not of that form.
bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);

}  // namespace wren::BuildUtils
