! Signals (matrix indicators) of the same motorway:
! geographic address, electronic address, (not used), number of registered
! systems, the systems, indicator type
M25/1003A, 012/2/010/021, x, 1, R1, 420     ! on the MS3 sign M25/1003A
M25/1004A, 012/2/010/022, x, 1, R1, 442     ! on the MS4 sign M25/1004A
M25/1102B, 012/2/011/021, x, 0, 451         ! on the MS3 sign M25/1102B
M25/1009A, 012/2/010/023, x, 1, R1, 465     ! a matrix indicator of its own
