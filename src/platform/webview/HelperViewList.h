#pragma once
// What a helper web view factory keeps of its views: the live ones, for its pump, and the
// helpers of closed ones, which are told to quit and reaped by the pump without the frame
// waiting for them. Shared with the views, so that it outlives the factory while views remain;
// whatever is still retired when it goes is waited for (briefly) then.

#include <memory>
#include <string>
#include <vector>

#include "platform/webview/HelperProcess.h"

namespace holdout {

class HelperWebView;

class HelperViewList {
public:
    void Add(HelperWebView* view) { views_.push_back(view); }
    void Remove(HelperWebView* view);
    bool Contains(const HelperWebView* view) const;
    std::vector<HelperWebView*> views() const { return views_; }

    // `process` has been told to quit; it is killed if it has not by `killAt` (on the views' clock).
    void Retire(std::unique_ptr<HelperProcess> process, double killAt);
    void ReapRetired(double now);
    std::size_t retired() const { return retired_.size(); }

    std::string startError;  // set once a helper has ended before its page was ready

private:
    struct Retired {
        std::unique_ptr<HelperProcess> process;
        double killAt;
    };
    std::vector<HelperWebView*> views_;
    std::vector<Retired> retired_;
};

}  // namespace holdout
