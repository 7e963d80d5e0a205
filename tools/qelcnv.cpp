// qelcnv: turns a listing into a self-checking source file (a.out).
int main() { return 0; }
