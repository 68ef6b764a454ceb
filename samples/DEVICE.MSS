! Message signs of a made-up motorway, one per line:
! geographic address, electronic address, (not used), number of registered
! systems, the systems (one field when there are none), message type
M25/1001A, 012/2/010/001, x, 1, R1, 10      ! EMS 2X16
M25/1002A, 012/2/010/002, x, 2, R1, R2, 11  ! EMS 3X18
M25/1003A, 012/2/010/003, x, 1, R1, 30      ! MS3, its indicator in DEVICE.SIG
M25/1004A, 012/2/010/004, x, 1, R1, 40      ! MS4, its indicator in DEVICE.SIG
M25/1005A, 012/2/010/005, x, 0, , 60        ! VMS
M25/1006A, 012/2/010/006, x, 1, R1, 70      ! CIE
M25/1007A, 012/2/010/007, x, 1, R1, 420     ! EMI
M25/1101B, 012/2/011/001, x, 1, R1, 12      ! EMS 1X12
M25/1102B, 012/2/011/002, x, 1, R1, 31      ! MS3, its indicator in DEVICE.SIG
A1/2001A,  024/2/010/001, x, 1, R1, 10
