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
                    w  dw  00
                    a  dw  3 dup(0)
                    s  dw  00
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

                  mov  AX,1
                  mov  w,AX
                 push  AX
                  mov  AX,3
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX
                  mov  AX,s
                 push  AX
                  mov  AX,w
                  pop  BX
                  add  AX,BX
                  mov  s,AX

                  inc  w
                  pop  CX
                 loop  CoolJmp1
                  jmp  EndFor1
CoolJmp1:
                  jmp  For1
EndFor1:
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin