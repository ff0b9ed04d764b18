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
                    a  dw  00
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

                  mov  AX,5
                  mov  a,AX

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