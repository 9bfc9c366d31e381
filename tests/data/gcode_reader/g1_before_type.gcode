;start code line 1
;start code line 2
;start code line 3
;start code line 4
;start code line 5
;start code line 6
;start code line 7
;start code line 8
;start code line 9
;start code line 10
;LAYER:0
G0 X5 Y5
G1 X10 Y5
;TYPE:FILL
G1 X10 Y10
;TYPE:SKIN
G0 X0 Y0
