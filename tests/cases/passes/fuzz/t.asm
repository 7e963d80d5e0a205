.blkb n
lab:
n = n + 1
