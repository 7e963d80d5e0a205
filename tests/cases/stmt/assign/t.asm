; assignments
x = 5
y == 6
z =: 7
w .equ 8
v .EQU 9
u .gblequ 10
k .lclequ 11
. = . + 0x10
lab:
. = 0x20
.globl ext
q = ext
t = x + y
lab2 = lab
y = 12
z = 13
