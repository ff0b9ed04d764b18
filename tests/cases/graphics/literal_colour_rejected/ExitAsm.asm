;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                   @1  db  'x','$'
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
                  @VR  db  0
                  @Xi  dw  0
                  @Yi  dw  0
                  @di  dw  0
                  @cv  db  0
               @cvzal  db  0
                @cvvn  db  0
                  @Pr  dw  0
              @SmeshX  dw  0
              @SmeshY  dw  0
                @decY  dw  0
                 @Xi2  dw  0
                 @Yi2  dw  0
                  @dX  dw  0
                  @dY  dw  0
                  @S1  dw  0
                  @S2  dw  0
                   @e  dw  0
                @ince  dw  0
               @obmen  db  0
            @SchSteck  dw  0
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

WritePixel       proc  far
                  mov  AH,0Ch
                  mov  BH,0
                  int  10h
                  ret
WritePixel       endp

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AH,0Fh
                  int  10h
                  mov  @VR,AL
                  mov  AH,0
                  mov  AL,13h
                  int  10h

                  mov  AX,1
                 push  AX
                  mov  AX,1
                 push  AX
                  mov  AX,'x'
