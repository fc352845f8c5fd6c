#pragma once

// Implemented by widgets that retranslate themselves when the interface
// language changes. A widget registers by calling registerLanguageNotify()
// at the end of its own constructor, so a half-built object is never called
// back; the destructor unregisters it.
class LanguageNotify
{
public:
    LanguageNotify() = default;
    virtual ~LanguageNotify();
    LanguageNotify(const LanguageNotify &) = delete;
    LanguageNotify &operator=(const LanguageNotify &) = delete;

    // Called on the GUI thread after a new translation was installed.
    virtual void languageChanged() = 0;

protected:
    void registerLanguageNotify();
};
