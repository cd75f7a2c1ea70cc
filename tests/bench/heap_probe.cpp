// Loaded into the app with LD_PRELOAD by followed_windows_memory.sh. Once the file
// "$PARLAVENT_HEAP_PROBE.ask" appears, a thread of its own writes the malloc heap's bytes in use
// (mallinfo2's uordblks, over every arena) to "$PARLAVENT_HEAP_PROBE" and removes the question:
// the app's own code is not touched, and its heap is read as it stands (no trim first).
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

[[gnu::constructor]] void startHeapProbe()
{
    const char* answer = std::getenv("PARLAVENT_HEAP_PROBE");
    if (answer == nullptr || *answer == '\0')
        return;
    std::thread([path = std::string(answer)] {
        const std::string question = path + ".ask";
        const std::string partial = path + ".part";
        for (;;) {
            if (access(question.c_str(), F_OK) == 0) {
                const struct mallinfo2 heap = mallinfo2();
                if (FILE* out = std::fopen(partial.c_str(), "w")) {
                    std::fprintf(out, "%zu\n", heap.uordblks);
                    std::fclose(out);
                    std::rename(partial.c_str(), path.c_str());
                }
                std::remove(question.c_str());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }).detach();
}

}  // namespace
