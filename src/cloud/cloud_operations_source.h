#pragma once
// Where the cloud operations are reached by a part made before them: the app builds them on first
// use, once the start-up's device reset has run, so a holder asks each time.

class CloudOperations;

class CloudOperationsSource {
public:
    virtual ~CloudOperationsSource() = default;
    virtual CloudOperations& operations() = 0;
};
