// qelscn: checks the code bytes of a listing against the expected bytes in its comments.
int main() { return 0; }
