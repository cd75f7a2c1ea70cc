#pragma once
// The desktop's accessibility port and the writer over it, as the features that reach into other
// apps find them: both are made when launching finishes, none until then.

class Accessibility;
class AccessibilityWriter;

class AccessibilitySource {
public:
    virtual ~AccessibilitySource() = default;

    virtual Accessibility* accessibility() = 0;
    virtual AccessibilityWriter* writer() = 0;
};
