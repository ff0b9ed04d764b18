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
                    s  db  256 dup(' '),'$'
                   as  db  3 dup(256 dup(' '),'$')
                    a  dw  00
                    b  db  0
                   _c  db  0
                    w  dw  00
                    f  db  0
                   ab  db  3 dup(0)
                   @1  db  'text','$'
                   @2  db  'at','$'
                   @3  db  'x','$'
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX


                  mov  AH,09h
                  mov  DX,offset @1
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset s
                  int  21h
                  sub  AX,AX
                  mov  AX,2
                  sub  AX,1
                  inc  AX
                  mov  BX,257
                  mul  BX
                  sub  AX,257
                  lea  SI,as
                  xor  BX,BX
                  mov  BX,SI
                  add  BX,AX
                  mov  DX,BX
                  mov  AH,09h
                  int  21h
                  sub  AX,AX
                  mov  AX,a
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka1:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka1
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit1
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit1:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit1

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr1
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr1:
                  int  21h
                  sub  AX,AX
                  xor  AX,AX
                  mov  AL,b
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka2:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka2
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AL,0
                  jns  Pologit2
                  mov  @WriteSymb,'-'
                  neg  AL
Pologit2:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit2

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr2
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr2:
                  int  21h
                  sub  AX,AX

                  lea  DI,@WriteSymb
                  mov  AL,_c
                  add  DI,5
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,DI
                  int  21h
                  sub  AX,AX
                  mov  AX,a
                 push  AX
                  mov  AX,1
                  pop  BX
                  add  AX,BX
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka3:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka3
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit3
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit3:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit3

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr3
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr3:
                  int  21h
                  sub  AX,AX
                  mov  AX,200
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka4:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka4
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit4
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit4:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit4

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr4
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr4:
                  int  21h
                  sub  AX,AX
                  mov  AX,32767
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka5:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka5
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit5
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit5:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit5

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr5
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr5:
                  int  21h
                  sub  AX,AX
                  mov  AX,w
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka6:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka6
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit6
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit6:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit6

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr6
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr6:
                  int  21h
                  sub  AX,AX
                  xor  AX,AX
                  mov  AL,f
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka7:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka7
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AL,0
                  jns  Pologit7
                  mov  @WriteSymb,'-'
                  neg  AL
Pologit7:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit7

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr7
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr7:
                  int  21h
                  sub  AX,AX
                  mov  AX,a
                  sub  AX,1
                  inc  AX
                  dec  AX
                  lea  DI,ab
                  add  DI,AX
                  mov  BL,[DI]
                  mov  AL,BL
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka8:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka8
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AL,0
                  jns  Pologit8
                  mov  @WriteSymb,'-'
                  neg  AL
Pologit8:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit8

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr8
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr8:
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
                  mov  AX,10
                 push  AX
                  mov  AX,5
                 push  AX
                  mov  AH,02h
                  pop  BX
                  mov  DH,BL
                  pop  BX
                  mov  DL,BL
                  mov  BH,0
                  int  10h

                  mov  AH,09h
                  mov  DX,offset @2
                  int  21h
                  sub  AX,AX
                  mov  AX,a
                 push  AX
                  lea  DI,@WriteSymb
                  mov  CX,6
                  mov  AL,' '
Chistka9:
                  mov  [DI],AL
                  inc  DI
                 loop  Chistka9
                  pop  AX
                  lea  DI,@WriteSymb+5
                  mov  BX,10
                  cmp  AX,0
                  jns  Pologit9
                  mov  @WriteSymb,'-'
                  neg  AX
Pologit9:
                  mov  DX,0
                  div  BX
                   or  DL,30h
                  mov  [DI],DL
                  dec  DI
                  cmp  AX,0
                  jne  Pologit9

                  mov  AH,09h
                  inc  DI
                  mov  DX,DI
                  cmp  @WriteSymb,'-'
                  jne  NotOtr9
                  mov  BH,'-'
                  mov  [DI-1],BH
                  dec  DX
NotOtr9:
                  int  21h
                  sub  AX,AX

                  lea  DI,@WriteSymb
                  mov  AL,_c
                  add  DI,5
                  mov  [DI],AL
                  mov  AH,09h
                  mov  DX,DI
                  int  21h
                  sub  AX,AX

                  mov  AH,09h
                  mov  DX,offset @3
                  int  21h
                  sub  AX,AX
                  mov  AH,09h
                  mov  DX,offset @probel
                  int  21h
                  sub  AX,AX
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin