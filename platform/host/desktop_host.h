#pragma once

#include <map>

#include "host/desktop_programs.h"
#include "host/host.h"

namespace host {

/// The host on a desktop computer. Pages and downloads go to the browser and the picture comes from a file
/// chooser. There is no SMS, payment kit or QQ: those answer that they failed, unless the
/// options name a stand-in for payments.
class DesktopHost : public Host {
public:
    using PaymentDone = std::function<void(bool paid)>;

    struct Options {
        /// Where the device id is kept.
        std::filesystem::path dataDirectory;
        int cid = 0;
        int pid = 0;
        std::string versionName = "1.0.0";
        int versionCode = 1;
        /// Gets http and https addresses only.
        std::function<void(const std::string& url)> openUrl = openInBrowser;
        /// Runs on a thread of its own, and may block.
        std::function<std::optional<std::filesystem::path>()> pickFile = choosePictureFile;
        /// Stands in for both ways to pay. It gets the SMS's text or the kit's serial number, and answers in
        /// a later frame.
        std::function<void(const std::string& ticket, PaymentDone done)> confirmPayment = {};
    };

    explicit DesktopHost(Options options);

    std::optional<Value> call(const std::string& name, const std::string& signature,
                              const std::vector<Value>& arguments) override;

private:
    void pay(const std::string& ticket, PaymentDone done) const;
    void pickPicture();

    Options options_;
    /// The answers of the methods that only report something.
    std::map<std::string, Value> facts_;
    /// Shared with the chooser's answer, which may outlive this object.
    std::shared_ptr<bool> choosing_ = std::make_shared<bool>(false);
};

}  // namespace host
