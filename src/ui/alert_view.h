#pragma once

#include <optional>

#include "ui/base_view.h"

namespace niu {

/// The modal dialog: a text and up to two buttons. A button is shown once it has been set; with an empty
/// callback it only closes the dialog. The setters can be chained:
///
///     AlertView::create()->setPositiveButton([this] { buyMoney(); }, true)->setNegativeButton()->show(text);
class AlertView : public baseView {
public:
    using Callback = std::function<void()>;

    AlertView() { initWithBlack(); }
    static AlertView* create() { return make<AlertView>(); }

    /// The first button. The flag picks one of two sets of pictures for both buttons.
    AlertView* setPositiveButton(Callback callback = {}, bool firstLabelSet = true);
    AlertView* setNegativeButton(Callback callback = {});
    /// A second button after which the first no longer closes the dialog.
    AlertView* setUpdateButton(Callback callback);

    /// On the running scene unless a parent is given.
    void show(const std::string& text, Node* parent = nullptr);
    /// Replaces the dialog that an earlier `showOne` put on that parent.
    void showOne(const std::string& text, Node* parent = nullptr);
    /// Closes the dialog that `showOne` put on the running scene, if it is open.
    static void closeOne();
    void close() { removeFromParent(); }

private:
    void showUI(const std::string& text);
    void pressed(const Callback& callback, bool closes);

    bool closeOnPositive = true;
    bool labelSet = false;
    std::optional<Callback> positiveCallback;
    std::optional<Callback> negativeCallback;
};

/// The usual question: a dialog whose first button runs `onYes` and whose second only closes it.
AlertView* question(AlertView::Callback onYes, bool firstLabelSet = true);

}  // namespace niu
