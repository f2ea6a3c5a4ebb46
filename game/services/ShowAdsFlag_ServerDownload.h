#pragma once
// Whether the ad switches have been applied. The server's switches come with their own downloader; a
// build without it applies the scene's switches and marks them applied when the ad facade starts.
namespace game {

class ShowAdsFlag_ServerDownload {
public:
    static inline bool dataDownloadedFromServerFlag = false;
};

}  // namespace game
