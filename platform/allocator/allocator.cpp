// Every program of the game allocates through jemalloc, set up here.
//
// A software GL driver keeps each texture in the process's heap, so every scene change frees and allocates
// megabytes of pixels between the small blocks of everything else. The C library's allocator splits those
// holes for small blocks and grows the heap past them, by about one backdrop every few tours of the games;
// jemalloc keeps large blocks apart from small ones and reuses them.
//
// One arena: the threads other than the main one allocate little. Freed pages are kept rather than handed
// back to the system after a while, since faulting them in again on the next scene change costs more than
// decoding its pictures; what is kept stays below the high-water mark of what was in use.
extern "C" {
extern const char* malloc_conf;
const char* malloc_conf = "narenas:1,dirty_decay_ms:-1,muzzy_decay_ms:-1";
}
