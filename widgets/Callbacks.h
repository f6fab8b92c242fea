#pragma once

#include <string>
#include <vector>

class Widget;

/// Hears a widget being triggered (a button press).
class TriggerCallback {
public:
    virtual ~TriggerCallback() = default;
    /// Buttons pass 1 and an empty text.
    virtual void onTrigger(Widget* sender, int value, const std::wstring& text) = 0;
};

/// Hears a widget's value change (sliders, radio groups).
class ChangeCallback {
public:
    virtual ~ChangeCallback() = default;
    virtual void onChange(Widget* sender, float value, const std::wstring& text) = 0;
    /// The user let go: a drag or a click is over.
    virtual void onChangeFinished(Widget* sender) { (void)sender; }
};

/// Keeps listeners (not owned) and calls them in the order they were added.
class TriggerBroadcaster {
public:
    virtual ~TriggerBroadcaster() = default;
    void addListener(TriggerCallback* listener) { listeners.push_back(listener); }

protected:
    void broadcastTrigger(Widget* sender, int value) {
        for (TriggerCallback* listener : listeners) listener->onTrigger(sender, value, L"");
    }
    std::vector<TriggerCallback*> listeners;
};

class ChangeBroadcaster {
public:
    virtual ~ChangeBroadcaster() = default;
    void addListener(ChangeCallback* listener) { listeners.push_back(listener); }

protected:
    void broadcastChange(Widget* sender, float value) {
        for (ChangeCallback* listener : listeners) listener->onChange(sender, value, L"");
    }
    void broadcastChangeFinished(Widget* sender) {
        for (ChangeCallback* listener : listeners) listener->onChangeFinished(sender);
    }
    std::vector<ChangeCallback*> listeners;
};
