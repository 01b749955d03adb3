// Builds one kind of precompiled header for the programs that reuse it; the
// program itself is never run.
int main() {
    return 0;
}
